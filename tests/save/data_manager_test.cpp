/*
 * Exercises the record store against real files: the exact bytes written, what becomes of damaged,
 * oversized or unreadable records, and which addresses are refused. Records normally go into a
 * binary envelope; with the editor flag set they are plain JSON, which the tests use to write
 * damaged or odd texts by hand. Fault hooks make chosen reads or writes fail. The flag and the
 * hooks are shared by the whole process, so whatever a test sets must be set back before other
 * work relies on it. Batches and marks are tested through the same static calls that single saves
 * use.
 */
#include "save/store/data_manager.h"

#include "items/saving/item_records.h"
#include "save/stats/saved_stats.h"
#include "services/storage/saved_data.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using namespace engine;
using namespace std::string_literals;

// The editor flag is static and would outlast a test, so it is reset after each one, even if an
// assertion ended the test early.
class RecordStore : public EngineTest {
protected:
    // Some tests write their records as plain text, to read or damage them.
    void TearDown() override { DataManager::isEditorMode = false; }

    static std::string PathOf(std::string_view below) {
        return fmt::format("{}/{}", Application::PersistentDataPath(), below);
    }
    // The id given here need not be the name that the record is saved under; some tests use a
    // differing id simply to make the content differ.
    static SavableStaticItemData Record(std::string id) { return {std::move(id), {}}; }
};

TEST_F(RecordStore, AnItemHasItsExactPathEnvelopeAndKeyOrder) {
    SavableItemData cup;
    cup.id = "Cup_a1B";
    cup.SetComponentJSON("Lid", R"({"on":true})");
    // Two containers, the second empty. The empty one must stay in the list, since a container is
    // known only by its place there.
    cup.containersData.list = {{{"Spoon_x"}}, {}};
    cup.prefabName = "Cup";
    cup.position = {1.5f, -2.25f, 0.5f};
    cup.Save();

    // A component's JSON is stored as a text within the JSON, hence the escaped quotes. Key order
    // is part of the expectation, because the bytes are compared.
    const std::string json =
        R"({"id":"Cup_a1B","componentsData":{"_serializedList":[{"Key":"Lid","Value":"{\"on\":true}"}]},)"
        R"("containersData":{"list":[{"list":["Spoon_x"]},{"list":[]}]},"prefabName":"Cup",)"
        R"("position":{"x":1.5,"y":-2.25,"z":0.5},"isInsideOtherObject":false})";
    // The s suffix keeps the zero bytes; a plain literal would end at the first one when made into
    // a string.
    const std::string header = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s + "\6\1\0\0\0"s;
    // The length is written seven bits at a time, lowest first, with 128 added to a byte that
    // another follows. A length of 300 gives 300 % 128 + 128 = 172 and then 300 / 128 = 2. Two
    // bytes suffice for lengths from 128 to 16383, so the text must stay within that range.
    const std::string length{static_cast<char>(json.size() % 128 + 128), static_cast<char>(json.size() / 128)};
    EXPECT_EQ(files::Read(PathOf("Data/DraggableItems/SavableItemData/Cup_a1B.data")), header + length + json + "\x0B");
    EXPECT_EQ(ToJson(DataManager::LoadData<SavableItemData>("Cup_a1B", "DraggableItems")), json);
}

TEST_F(RecordStore, AFileThatIsCutOffAnywhereCostsOnlyItself) {
    for (const char* id : {"a", "b", "c"}) DataManager::SaveData(id, Record(id), "Room");
    const std::string path = DataManager::GetDataPath<SavableStaticItemData>("b", "Room");
    const std::string whole = *files::Read(path);
    // Tries every cut, from an empty file to one that lacks just its last byte. The file is
    // written anew each round, and the two whole records must load each time.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        files::WriteAtomically(path, whole.substr(0, length));
        EXPECT_EQ(DataManager::LoadAllData<SavableStaticItemData>("Room").size(), 2u) << length;
    }
    EXPECT_TRUE(Logged(path));
}

TEST_F(RecordStore, ADamagedRecordIsSetAsideUnderANameOfItsOwnThatNoSaveReplaces) {
    SavableStaticContainerData shelf;
    shelf.id = "shelf";
    shelf.containersData.list = {{{"Cup_1"}}};
    DataManager::SaveData(shelf.id, shelf, "Room");
    const std::string path = DataManager::GetDataPath<SavableStaticContainerData>("shelf", "Room");
    const std::string whole = *files::Read(path);
    const std::string wronglyTyped = R"({"id":"shelf","containersData":{"list":"Cup_1"}})";
    struct Damage {
        const char* name;
        std::string bytes;
        // Tells how the bytes are to be read: true leaves the store expecting its envelope, false
        // switches to plain text so that the damage reaches the JSON reader.
        bool enveloped;
    };
    const Damage damages[] = {
        {"empty", "", true},
        {"cut off", whole.substr(0, whole.size() - 9), true},
        {"no envelope", "{}", true},
        {"wrongly typed", wronglyTyped, false},
        {"entries as a text", R"({"id":"shelf","componentsData":{"_serializedList":"Lid"}})", false},
        {"an entry as a text", R"({"id":"shelf","componentsData":{"_serializedList":["Lid"]}})", false},
        {"ids as numbers", R"({"id":"shelf","containersData":{"list":[{"list":[1,2]}]}})", false},
    };
    std::vector<std::string> aside;
    for (const auto& [name, bytes, enveloped] : damages) {
        SCOPED_TRACE(name);
        DataManager::isEditorMode = !enveloped;
        files::WriteAtomically(path, bytes);
        EXPECT_FALSE(DataManager::LoadData<SavableStaticContainerData>("shelf", "Room"));
        EXPECT_TRUE(Logged("set aside"));
        EXPECT_FALSE(files::IsFile(path));
        // Kept in the order of the rounds, so that each file set aside can be compared with the
        // bytes that were damaged in that round.
        aside.push_back(bytes);
        DataManager::isEditorMode = false;
        // Puts a good record back in place, which must not touch the files set aside and lets the
        // next round damage the same path again.
        DataManager::SaveData(shelf.id, shelf, "Room");
    }
    EXPECT_EQ(DataManager::LoadData<SavableStaticContainerData>("shelf", "Room")->containersData, shelf.containersData);
    // The first takes the plain suffix and later ones a number counted from 2, so the entry at
    // index 3 is the fourth and lies under "-4".
    EXPECT_EQ(files::Read(path + ".damaged"), aside[0]);
    EXPECT_EQ(files::Read(path + ".damaged-2"), aside[1]);
    EXPECT_EQ(files::Read(path + ".damaged-4"), aside[3]);
    EXPECT_EQ(files::Read(path + ".damaged-6"), aside[5]);
    EXPECT_EQ(files::Read(path + ".damaged-7"), aside[6]);
    // Seven damaged files lie beside the record by now, and none of them may be loaded as a
    // record.
    EXPECT_EQ(DataManager::LoadAllData<SavableStaticContainerData>("Room").size(), 1u);
}

TEST_F(RecordStore, AFailedWriteLeavesTheEarlierRecord) {
    const auto lamp = [](const char* state) {
        SavableStaticItemData record = Record("lamp");
        record.SetComponentJSON("Lamp", state);
        return record;
    };
    DataManager::SaveData("lamp", lamp("old"));
    // Where the journal that every write goes through is put together.
    files::SetFaultHook([](const std::string& path) { return path.ends_with("/records.journal.partial"); });
    // The failure has to reach the caller, who would otherwise believe that the new state was
    // saved.
    EXPECT_THROW(DataManager::SaveData("lamp", lamp("new")), files::Error);
    // The hook applies to every write that follows, so it is removed as soon as the failure has
    // been seen.
    files::SetFaultHook(nullptr);
    EXPECT_EQ(*DataManager::LoadData<SavableStaticItemData>("lamp")->componentsData.Find("Lamp"), "old");
}

// A saved value that one act changes with records reads at once, but is on file only with the batch that takes in
// the values that wait: not with the saves of the other values, a batch that leaves them out or one that fails.
TEST_F(RecordStore, AValueThatWaitsForRecordsGoesInWithTheBatchThatTakesItIn) {
    SavedData::Init();
    const std::string file = PathOf("saved_data.json");
    // Looks at the file and not at the values in memory, after waiting for writes still under way.
    // A missing file and a missing key both read as "none".
    const auto onFile = [&](const char* key) {
        SavedData::WaitForWrites();
        const std::optional<SavedData::Pairs> pairs = SavedData::ReadSavedData(file);
        const std::string* value = pairs ? pairs->Find(key) : nullptr;
        return value ? *value : "none";
    };
    const auto save = [](const char* id, bool takingValues) {
        // Saves made while a batch is open join it without being handed it. Taking in the saved
        // values also acts on the open batch, so it has to come before the commit.
        DataManager::Batch batch;
        DataManager::SaveData(id, Record(id), "Market");
        if (takingValues) DataManager::Batch::TakeInSavedValues();
        batch.Commit();
    };
    SavedData::SetInt("balance", 10);
    SavedData::Save();
    SavedData::SetInt("balance", 9, SavedData::WithRecords);
    SavedData::SetInt("note", 1, SavedData::WithRecords);
    EXPECT_EQ(SavedData::GetInt("balance"), 9);
    // An ordinary value, saved while two others wait: the file must gain this one and still show
    // the old balance of 10.
    SavedData::SetInt("visits", 1);
    SavedData::Save();
    save("Bench", false);
    EXPECT_EQ(onFile("balance"), "10");
    EXPECT_EQ(onFile("note"), "none");
    EXPECT_EQ(onFile("visits"), "1");

    files::SetFaultHook([](const std::string& path) { return path.ends_with(".journal.partial"); });
    EXPECT_THROW(save("Note", true), files::Error);
    files::SetFaultHook(nullptr);
    // After the failed batch the values must be waiting again; an ordinary save may not slip them
    // into the file without their records.
    SavedData::Save();
    EXPECT_EQ(onFile("balance"), "10");

    // The same batch, now without the fault, takes in both values, which shows that the failure
    // did not lose them.
    save("Note", true);
    EXPECT_EQ(onFile("balance"), "9");
    EXPECT_EQ(onFile("note"), "1");
    // In with the records for good: what is saved after them keeps them.
    SavedData::Save();
    EXPECT_EQ(onFile("balance"), "9");
    EXPECT_EQ(DataManager::LoadData<SavableStaticItemData>("Note", "Market")->id, "Note");
}

TEST_F(RecordStore, AMarkStaysCurrentUntilWhatItCoversChanges) {
    DataManager::SaveData("Shelf", Record("Shelf"), "Bakery");
    DataManager::SaveData("Oven", Record("Oven"), "Bakery");
    const std::string folder = DataManager::GetDataPath<SavableStaticItemData>("", "Bakery");
    const std::string shelf = DataManager::GetDataPath<SavableStaticItemData>("Shelf", "Bakery");
    // Each change is judged twice: by a mark's view of a single file, and by its view of a folder,
    // which covers whatever record lies in it.
    const std::vector<std::string> justTheShelf{shelf}, theFolder{folder};
    struct Case {
        const char* change;
        std::function<void()> make;
        bool shelfUnchanged;
        bool folderUnchanged;
    };
    const Case cases[] = {
        {"nothing", [] {}, true, true},
        {"the same record again", [] { DataManager::SaveData("Shelf", Record("Shelf"), "Bakery"); }, true, true},
        {"another record of the folder", [] { DataManager::SaveData("Oven", Record("Oven2"), "Bakery"); }, true, false},
        {"a new record in the folder", [] { DataManager::SaveData("Tray", Record("Tray"), "Bakery"); }, true, false},
        {"a record elsewhere", [] { DataManager::SaveData("Shelf", Record("Shelf"), "Cafe"); }, true, true},
        {"the record", [] { DataManager::SaveData("Shelf", Record("Shelf2"), "Bakery"); }, false, false},
        {"the record removed", [] { DataManager::DeleteDataFile<SavableStaticItemData>("Shelf", "Bakery"); }, false,
         false},
        {"the record set aside",
         [] {
             // Written around the store, which cannot know of it; the load then finds the damage,
             // and moving the file away is the change that ends the mark.
             files::WriteAtomically(PathOf("Data/Bakery/SavableStaticItemData/Shelf.data"), "damaged");
             DataManager::LoadData<SavableStaticItemData>("Shelf", "Bakery");
         },
         false, false},
        {"a record in a batch",
         [] {
             DataManager::Batch batch;
             DataManager::SaveData("Shelf", Record("Shelf3"), "Bakery");
             batch.Commit();
         },
         false, false},
        {"a whole folder removed", [] { DataManager::DeleteDataFolder<SavableStaticItemData>("Cafe"); }, false, false},
        {"the files changed around the store", [] { DataManager::NoteOutsideChange(); }, false, false},
    };
    // The cases share one store and run in order, so each starts from what the last one left. The
    // mark is taken just before the change. Removing a whole folder ends marks elsewhere too: Cafe
    // goes, yet Bakery no longer counts as unchanged.
    for (const Case& test : cases) {
        const DataManager::Mark mark = DataManager::Now();
        test.make();
        EXPECT_EQ(DataManager::UnchangedSince(mark, justTheShelf), test.shelfUnchanged) << test.change;
        EXPECT_EQ(DataManager::UnchangedSince(mark, theFolder), test.folderUnchanged) << test.change;
    }
    // Even a mark taken this moment is not current while a batch is open.
    DataManager::Batch open;
    EXPECT_FALSE(DataManager::UnchangedSince(DataManager::Now(), theFolder)) << "what a batch gathers may not last";
}

TEST_F(RecordStore, AnAddressCannotLeaveItsFolder) {
    // Lies in a root beside the default one, where the addresses below try to reach it.
    DataManager::SaveData("secret", Record("secret"), "a/b", true, "Other");
    // Name, subfolder and root. Each address puts the way out into a different part, and all lead
    // to the same record.
    const std::array<std::string, 3> addresses[] = {
        {"../../Other/a/b/SavableStaticItemData/secret", "", ""},
        {"secret", "../Other/a/b", ""},
        {"secret", "a/b", "Data/../Other"},
        {"secret", "a/b", PathOf("Other")},
    };
    // The folder must exist for ".." to be followed from it; without it the first address would
    // fail for want of a folder and prove nothing.
    files::MakeFolders(PathOf("Data/SavableStaticItemData"));
    for (const auto& [name, subfolder, root] : addresses) {
        EXPECT_FALSE(DataManager::LoadData<SavableStaticItemData>(name, subfolder, root));
        EXPECT_THROW(DataManager::SaveData(name, Record("forged"), subfolder, true, root), files::Error);
        // Gives no result to check here; that it removed nothing shows at the end, when the record
        // is loaded from its own address.
        DataManager::DeleteDataFile<SavableStaticItemData>(name, subfolder, root);
    }
    // This would resolve to the folder that holds both roots, so it has to be refused, while the
    // next call empties the default root as usual.
    DataManager::DeleteAllData("Data/..");
    DataManager::DeleteAllData();
    EXPECT_FALSE(files::IsFolder(PathOf("Data")));
    // Neither deleted nor replaced by the "forged" record.
    EXPECT_EQ(DataManager::LoadData<SavableStaticItemData>("secret", "a/b", "Other").value().id, "secret");
}

// The file's name says which record it is: an id in the text that says otherwise, or twice, costs nothing.
TEST_F(RecordStore, ARecordsIdIsTheNameOfItsFile) {
    DataManager::isEditorMode = true;
    const std::string path = DataManager::GetDataPath<SavableStaticContainerData>("Dresser", "Cafe");
    const std::string held = R"("containersData":{"list":[{"list":["Cup_1","Cup_2"]}]})";
    // The id is given twice, given wrongly, given as a list, and left out.
    for (const std::string& text : {R"({"id":"Dresser","id":"x",)" + held + "}", R"({"id":"x",)" + held + "}",
                                    R"({"id":["Dresser"],)" + held + "}", "{" + held + "}"}) {
        SCOPED_TRACE(text);
        // Frees the plain suffix, so that each round's copy lies under the same name and not under
        // a numbered one.
        files::Remove(path + ".damaged");
        files::WriteAtomically(path, text);
        const auto record = DataManager::LoadData<SavableStaticContainerData>("Dresser", "Cafe");
        ASSERT_TRUE(record);
        EXPECT_EQ(record->id, "Dresser");
        EXPECT_EQ(ToJson(record->containersData), R"({"list":[{"list":["Cup_1","Cup_2"]}]})");
        EXPECT_EQ(files::Read(path + ".damaged"), text);
        // The load also writes the record back with the id put right, so the next load finds
        // nothing to mend.
        EXPECT_EQ(files::Read(path), ToJson(*record));
        EXPECT_TRUE(Logged("a copy of it is kept as Dresser.data.damaged"));
    }
    // Any other key given twice makes the record damaged, since either could be meant.
    files::WriteAtomically(path, R"({"id":"Dresser",)" + held + "," + held + "}");
    EXPECT_FALSE(DataManager::LoadData<SavableStaticContainerData>("Dresser", "Cafe"));
    EXPECT_TRUE(Logged("The key 'containersData' is given twice"));
}

TEST_F(RecordStore, AnOversizedRecordIsSetAsideAndAnOverlongNameRefused) {
    const std::string path = DataManager::GetDataPath<SavableStaticItemData>("lamp", "Room");
    DataManager::isEditorMode = true;
    // The value alone is as long as the limit, so the text around it takes the record over.
    files::WriteAtomically(path, R"({"id":"lamp","componentsData":{"_serializedList":[{"Key":"Lamp","Value":")" +
                                     std::string(DataManager::MOST_RECORD_SIZE, 'x') + R"("}]}})");
    EXPECT_FALSE(DataManager::LoadData<SavableStaticItemData>("lamp", "Room"));
    EXPECT_TRUE(files::IsFile(path + ".damaged"));
    EXPECT_TRUE(Logged("is larger than"));

    // About 52 million characters, to show that a name is refused for its length before it gets
    // into a path or a message.
    const std::string name(50 << 20, 'x');
    EXPECT_FALSE(DataManager::LoadData<SavableStaticItemData>(name, "Room"));
    EXPECT_THROW(DataManager::SaveData(name, Record(name), "Room"), files::Error);
    EXPECT_TRUE(Logged("A record's name is longer than"));
    // The message may tell of the name but not repeat it, or the log would grow by the whole name.
    EXPECT_FALSE(Logged(std::string(1000, 'x')));
    DataManager::SaveData("lamp", Record("lamp"), "Room");
    EXPECT_EQ(DataManager::LoadAllData<SavableStaticItemData>("Room").size(), 1u);
}

// As a file of another user's, or on a failing disk; root reads any file, so the test fails the read.
TEST_F(RecordStore, ARecordThatCannotBeReadIsAnErrorAndIsNotWrittenOver) {
    DataManager::SaveData("lamp", Record("lamp"), "Room");
    const std::string path = DataManager::GetDataPath<SavableStaticItemData>("lamp", "Room");
    const std::string bytes = *files::Read(path);
    // Returns the error number that the read should fail with; 0 lets files other than this one be
    // read as usual.
    files::SetReadFaultHook([&](const std::string& read) { return read == path ? EACCES : 0; });
    EXPECT_FALSE(DataManager::LoadData<SavableStaticItemData>("lamp", "Room"));
    // A load returns nothing for an absent record as well, so this is how a caller tells the two
    // apart.
    EXPECT_TRUE(DataManager::CannotRead<SavableStaticItemData>("lamp", "Room"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::AllOf(testing::HasSubstr(path), testing::HasSubstr("Permission denied"))));
    EXPECT_TRUE(DataManager::LoadAllData<SavableStaticItemData>("Room").empty());
    TakeErrors();
    // The save is refused with a logged error and does not throw. Writing here would replace a
    // record that may be whole and only unreadable for now.
    DataManager::SaveData("lamp", Record("other"), "Room");
    EXPECT_TRUE(Logged("not written over while it cannot be read"));
    files::SetReadFaultHook(nullptr);
    EXPECT_EQ(files::Read(path), bytes);
    EXPECT_EQ(DataManager::LoadData<SavableStaticItemData>("lamp", "Room")->id, "lamp");
    EXPECT_FALSE(DataManager::CannotRead<SavableStaticItemData>("lamp", "Room"));
    DataManager::SaveData("lamp", Record("lamp"), "Room");
}

TEST_F(RecordStore, PositionsAreRoundedWithTiesToEven) {
    SavableItemData record;
    // In units of the seventh decimal these are 2.5, 3.5 and -2.5, which go to the even neighbours
    // 2, 4 and -2. Rounding halves away from zero would give 3, 4 and -3.
    record.SetRoundedPosition({0.00000025f, 0.00000035f, -0.00000025f});
    EXPECT_EQ(record.position, Vec3(0.0000002f, 0.0000004f, -0.0000002f));
}

TEST_F(RecordStore, StatisticsAreReadFromTheirFileAndWrittenOnPause) {
    const std::string path = PathOf("Data/SavePairs/Saved_Stats.data");
    DataManager::isEditorMode = true;
    files::WriteAtomically(path, R"({"intStats":[{"k":"visits","v":2}]})");
    Spawn("DataHandler: {}");
    SavedStats::SetInt("visits", SavedStats::GetInt("visits") + 1);
    // There is no "pet" on file, so the default comes back, and setting it adds a list of strings
    // that the file did not have.
    SavedStats::SetString("pet", SavedStats::GetString("pet", "cat"));
    // Nothing here saves by hand: the pause alone must bring the new values to the file, with
    // visits gone from 2 to 3.
    Application::SetPaused(true);
    EXPECT_EQ(files::Read(path), R"({"intStats":[{"k":"visits","v":3}],"stringStats":[{"k":"pet","v":"cat"}]})");
}

}  // namespace
}  // namespace rozized
