/*
 * Checks how the controller creates, loads, lists and removes snapshots of the data folder, first
 * as local folders and then through a snapshot service. The fixture writes a small saved game and
 * records the controller's events; the tests compare those records, the files on the disk and the
 * log. A load has to replace the live state whole or leave it alone, so failures are provoked at
 * several stages: files that cannot be copied, incomplete snapshots, a fault at each file step and
 * unusable replies. The online fixture adds a service and helpers that wait for callbacks.
 */
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <map>

#include "devtools/saved_data/game_snapshot_controller.h"
#include "platform/core/background.h"
#include "platform/storage/settings.h"
#include "platform/storage/zip_utils.h"
#include "save/store/data_manager.h"
#include "services/storage/saved_data.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/snapshot_service.h"

namespace rozized {
namespace {

namespace fs = std::filesystem;
using engine::files::IsFile;
using engine::files::Read;
using engine::files::WriteAtomically;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Controller = GameSnapshotController;
using Type = Controller::Message::Type;

/// A data folder that lies under a ".cache/" folder, with a saved game (saved values and a record), other files, and
/// caches and settings the snapshots leave out.
class SnapshotTest : public engine::EngineTest {
protected:
    // Set in the constructor, before SetUp runs. The cache rule has to look at the path below the
    // data folder: matched against the whole path, it would leave out every file here.
    SnapshotTest() { options.dataDir += "/.cache/app"; }

    void SetUp() override {
        EngineTest::SetUp();
        SavedData::SetString("avatar", "Lina");
        SavedData::Save();
        // Save may still be writing when it returns, so without the wait a snapshot could be taken
        // before the saved values are on the disk.
        SavedData::WaitForWrites();
        WriteAtomically(Data("Data/Cafe/Table.data"), "table");
        WriteAtomically(Data("rooms/cafe.json"), "cup on the table");
        WriteAtomically(Data("app_config.json"), "config");
        WriteAtomically(Data("cache/picture.png"), "cached");
        engine::files::MakeFolders(Data("empty/inside"));
        // The events are static and outlive the test, so the handlers added here, which hold this,
        // are cleared in TearDown; otherwise the next test would call into a destroyed fixture.
        Controller::MessageEvent.Add(engine::Owner::Process(),
                                     [this](const Controller::Message& m) { messages.push_back(m.text); });
        Controller::OnSnapshotDeletedEvent.Add(engine::Owner::Process(),
                                               [this](const GameSnapshot& s) { deleted.push_back(s.name); });
        Controller::NotAuthenticatedActionEvent.Add(engine::Owner::Process(),
                                                    [this](const Controller::Message&) { notAuthenticated++; });
        Controller::FailedCommunicatingWithServerEvent.Add(engine::Owner::Process(), [this] { failedServer++; });
    }
    void TearDown() override {
        Controller::MessageEvent.Clear();
        Controller::OnSnapshotDeletedEvent.Clear();
        Controller::NotAuthenticatedActionEvent.Clear();
        Controller::FailedCommunicatingWithServerEvent.Clear();
    }

    static std::string Data(const std::string& path) { return engine::Application::PersistentDataPath() + "/" + path; }
    static std::string Snapshot(const std::string& name, const std::string& path) {
        return Controller::SnapshotsFolder() + "/" + name + "/" + path;
    }
    // A local snapshot is found by its name, so the path stays empty.
    static GameSnapshot Local(const std::string& name) { return {SnapshotStorageType::Local, {}, name, ""}; }

    std::vector<std::string> messages;
    std::vector<std::string> deleted;
    int notAuthenticated = 0;
    int failedServer = 0;
};

TEST_F(SnapshotTest, ASnapshotHoldsTheRecordsButNotCachesSettingsOrOtherSnapshots) {
    Controller::CreateSnapshot("a", SnapshotStorageType::Local);
    // Made while "a" already exists, so the check below shows that a snapshot does not take in the
    // others.
    Controller::CreateSnapshot("b", SnapshotStorageType::Local);

    EXPECT_EQ(Read(Snapshot("b", "rooms/cafe.json")), "cup on the table");
    // "empty" holds no file, only a folder, and is not carried over.
    for (const char* left : {"app_config.json", "cache/picture.png", "cache", "empty", "game_snapshots"}) {
        EXPECT_FALSE(fs::exists(Snapshot("b", left))) << left;
    }
    std::vector<std::string> names;
    for (const GameSnapshot& s : Controller::GetLocalSnapshots()) names.push_back(s.name);
    std::ranges::sort(names);
    EXPECT_THAT(names, ElementsAre("a", "b"));
    EXPECT_THAT(messages, IsEmpty());

    // A reset clears the records but spares the settings and the snapshots, and unlike creating a
    // local snapshot it sends a message.
    Controller::ResetSavedData();
    EXPECT_FALSE(IsFile(Data("rooms/cafe.json")));
    EXPECT_TRUE(IsFile(Data("app_config.json")));
    EXPECT_TRUE(IsFile(Snapshot("a", "rooms/cafe.json")));
    EXPECT_THAT(messages, ElementsAre("Saved data resetted"));
}

TEST_F(SnapshotTest, LoadingPutsTheStateBackAndSaysSoInOrder) {
    SavedData::SetString("avatar", "Lina");
    SavedData::Save();
    SavedData::WaitForWrites();
    Controller::CreateSnapshot("a", SnapshotStorageType::Local);
    WriteAtomically(Data("rooms/cafe.json"), "cup on the floor");
    WriteAtomically(Data("rooms/later.json"), "made after");
    SavedData::SetString("avatar", "Omar");
    SavedData::Save();
    SavedData::WaitForWrites();

    Controller::Load(Local("a"));
    EXPECT_EQ(Read(Data("rooms/cafe.json")), "cup on the table");
    // A load replaces the state rather than merging into it: a file made after the snapshot goes.
    EXPECT_FALSE(IsFile(Data("rooms/later.json")));
    EXPECT_EQ(SavedData::GetString("avatar"), "Lina");
    EXPECT_THAT(messages, ElementsAre("Saved data resetted", "Loaded 'a'"));
    // The staging folder may be missing or empty. The existence check comes first because is_empty
    // throws on a missing path.
    EXPECT_FALSE(fs::exists(Controller::SnapshotsFolder() + ".staging") &&
                 !fs::is_empty(Controller::SnapshotsFolder() + ".staging"));

    Controller::RemoveSnapshot(Local("a"));
    EXPECT_THAT(deleted, ElementsAre("a"));
    EXPECT_THAT(Controller::GetLocalSnapshots(), IsEmpty());
}

TEST_F(SnapshotTest, ReplacingASnapshotLeavesNothingOfTheOld) {
    WriteAtomically(Data("rooms/old.json"), "old");
    Controller::CreateSnapshot("a", SnapshotStorageType::Local);
    engine::files::Remove(Data("rooms/old.json"));
    // The second snapshot of the same name takes the first one's place whole, so old.json does not
    // linger.
    Controller::CreateSnapshot("a", SnapshotStorageType::Local);
    EXPECT_FALSE(IsFile(Snapshot("a", "rooms/old.json")));
    EXPECT_TRUE(IsFile(Snapshot("a", "rooms/cafe.json")));
}

TEST_F(SnapshotTest, FailuresKeepTheStateAndTheOldSnapshot) {
    Controller::CreateSnapshot("a", SnapshotStorageType::Local);

    // Something that cannot be copied: the new snapshot fails, the old stays whole.
    ASSERT_EQ(mkfifo(Data("rooms/pipe").c_str(), 0600), 0);
    // Changed after the first snapshot, so a half-made replacement could show "cup on the floor"
    // in it.
    WriteAtomically(Data("rooms/cafe.json"), "cup on the floor");
    Controller::CreateSnapshot("a", SnapshotStorageType::Local);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed creating snapshot 'a'")));
    EXPECT_EQ(Read(Snapshot("a", "rooms/cafe.json")), "cup on the table");
    EXPECT_THAT(messages, ElementsAre("Failed creating snapshot. Check console for details."));
    // Left in place, the pipe would make the later snapshots in this test fail as well.
    fs::remove(Data("rooms/pipe"));

    // A snapshot that cannot be read back: the live state stays.
    messages.clear();
    ASSERT_EQ(mkfifo(Snapshot("a", "rooms/pipe").c_str(), 0600), 0);
    Controller::Load(Local("a"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed copying 'a'")));
    EXPECT_EQ(Read(Data("rooms/cafe.json")), "cup on the floor");
    EXPECT_THAT(messages, ElementsAre("Failed to load 'a'"));

    // A snapshot with nothing in it, or without the saved values or any record, would empty the game.
    for (const std::string missing : {"saved_data.json", "Data", "everything"}) {
        SCOPED_TRACE(missing);
        Controller::CreateSnapshot("a", SnapshotStorageType::Local);
        // Differs in each round and from the snapshot, so a load that went through would show.
        WriteAtomically(Data("rooms/cafe.json"), "played on without " + missing);
        // An empty path names the snapshot's own folder. The next line creates it again, so
        // "everything" is an empty snapshot and not a missing one, which has another message.
        fs::remove_all(Snapshot("a", missing == "everything" ? "" : missing));
        fs::create_directories(Snapshot("a", ""));
        messages.clear();
        // The log keeps the warnings of earlier rounds, so one more than before is expected.
        const int warned = Warned("The snapshot holds no saved game");
        Controller::Load(Local("a"));
        EXPECT_THAT(messages, ElementsAre("Failed to load 'a'"));
        EXPECT_EQ(Warned("The snapshot holds no saved game"), warned + 1);
        EXPECT_EQ(Read(Data("rooms/cafe.json")), "played on without " + missing);
        EXPECT_EQ(Read(Data("Data/Cafe/Table.data")), "table");
        EXPECT_EQ(SavedData::GetString("avatar"), "Lina");
    }
    WriteAtomically(Data("rooms/cafe.json"), "cup on the floor");

    messages.clear();
    Controller::Load(Local("gone"));
    EXPECT_THAT(messages, ElementsAre("Failed loading 'gone' snapshot. Path doesn't exist."));
    EXPECT_EQ(Read(Data("rooms/cafe.json")), "cup on the floor");
}

TEST_F(SnapshotTest, ALoadCutShortAtAnyStepLeavesTheStateBeforeOrTheWholeSnapshotAfterTheNextStart) {
    WriteAtomically(Data("rooms/hall.json"), "lamp on");
    Controller::CreateSnapshot("a", SnapshotStorageType::Local);
    using Files = std::map<std::string, std::string>;
    const auto live = [] {
        Files found;
        for (const std::string& name : engine::files::ListFiles(Data("rooms")))
            found[name] = *Read(Data("rooms/" + name));
        return found;
    };
    const Files snapshot = live();
    // Changes one file, adds one and removes one, so the state before the load and the snapshot
    // differ in each way a load must undo.
    const auto playOn = [] {
        WriteAtomically(Data("rooms/cafe.json"), "cup on the floor");
        WriteAtomically(Data("rooms/later.json"), "made after");
        engine::files::Remove(Data("rooms/hall.json"));
    };
    playOn();
    const Files before = live();

    // Each round fails one file step further on. With a load of n steps the rounds 1 to n each hit
    // one, and round n + 1 hits none: it counts fewer steps than its own number and ends the loop.
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        int steps = 0;
        engine::files::SetFaultHook([&](const std::string&) { return ++steps == step; });
        Controller::Load(Local("a"));
        // With the steps that put the files on the disk after the load.
        engine::Background::WaitForAll();
        // Removed only after the background work is done, since its steps count too, and before
        // the recovery, which has to run undisturbed. The hook also refers to this round's
        // variables.
        engine::files::SetFaultHook({});
        // What a kill at that step would leave is what the next start finishes.
        DataManager::FinishInterruptedSave();
        const Files now = live();
        // Either state is right, a mix of the two is not.
        EXPECT_TRUE(now == before || now == snapshot) << testing::PrintToString(now);
        EXPECT_FALSE(IsFile(Data("records.journal")));
        // Leaves before playOn, so the checks after the loop see what the undisturbed load put
        // there.
        if (steps < step) break;
        // A step after the load's own, such as the preferences', fails on its own.
        // Once the journal holds the load, a failure to put its files on the disk is told, and the start finishes it.
        const std::vector<std::string> errors = TakeErrors();
        if (messages.back() == "Failed to load 'a'") {
            EXPECT_THAT(errors, Contains(HasSubstr("The snapshot could not be put in whole")));
        }
        EXPECT_THAT(errors, Each(AnyOf(HasSubstr("The snapshot could not be put in whole"),
                                       HasSubstr("Cannot put the files of"))));
        // From either outcome this leads back to the state in before, so the next round starts
        // alike.
        playOn();
    }
    EXPECT_EQ(live(), snapshot);
    EXPECT_EQ(messages.back(), "Loaded 'a'");
}

TEST_F(SnapshotTest, RefusesNamesThatLeaveTheSnapshotsFolder) {
    engine::Settings::Set(Controller::SETTING_SERVICE_ADDRESS, "http://127.0.0.1:9");
    // Lies where "../keep.json" would lead from the snapshots folder, so a removal that followed
    // the name would take it.
    WriteAtomically(Data("keep.json"), "keep");
    for (const std::string& name : {std::string(""), std::string("."), std::string(".."), std::string("../keep.json"),
                                    std::string("a/b"), std::string("a\\b"), std::string("a\0b", 3)}) {
        for (const auto type : {SnapshotStorageType::Local, SnapshotStorageType::Online}) {
            Controller::CreateSnapshot(name, type);
            Controller::Load({type, {}, name, ""});
            Controller::RemoveSnapshot({type, {}, name, ""});
        }
    }
    EXPECT_EQ(Read(Data("keep.json")), "keep");
    EXPECT_THAT(Controller::GetLocalSnapshots(), IsEmpty());
    EXPECT_THAT(messages, IsEmpty());
    // No one is logged in, so zero shows that an online request is refused for its name before the
    // login is looked at.
    EXPECT_EQ(notAuthenticated, 0);
    EXPECT_TRUE(Logged("Invalid game snapshot name provided"));
    EXPECT_TRUE(Logged("Empty game snapshot name provided"));
}

/// The same against a service on this machine, logged in as "tester".
class OnlineSnapshotTest : public SnapshotTest {
protected:
    void SetUp() override {
        SnapshotTest::SetUp();
        engine::Settings::Set(Controller::SETTING_SERVICE_ADDRESS, service.Url());
    }

    // Waits on a flag and not on the reply, because an empty reply is a valid outcome: the
    // callback gets one when the answer cannot be used.
    std::optional<snapshot_data::LoginResponse> LogIn(const std::string& password) {
        bool done = false;
        std::optional<snapshot_data::LoginResponse> reply;
        Controller::Authenticate("tester", password, [&](auto r) {
            reply = std::move(r);
            done = true;
        });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return reply;
    }
    std::vector<GameSnapshot> List() {
        bool done = false;
        std::vector<GameSnapshot> list;
        Controller::GetSnapshots(SnapshotStorageType::Online, [&](std::vector<GameSnapshot> l) {
            list = std::move(l);
            done = true;
        });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return list;
    }
    // Counts from the last clear, so a test clears the messages before the action it waits for.
    bool WaitForMessages(std::size_t count) {
        return RunUntil([&] { return messages.size() >= count; });
    }
    GameSnapshot Online(const std::string& name) {
        return {SnapshotStorageType::Online, {}, name, service.Url() + "/files/" + name};
    }

    engine::SnapshotService service{"tester", "p@ss word"};
};

TEST_F(OnlineSnapshotTest, UploadsListsLoadsAndDeletesAfterALogin) {
    for (const auto& action : std::vector<std::function<void()>>{
             [] { Controller::CreateSnapshot("a", SnapshotStorageType::Online); },
             [this] { Controller::Load(Online("a")); }, [this] { Controller::RemoveSnapshot(Online("a")); },
             [this] { EXPECT_THAT(List(), IsEmpty()); }}) {
        action();
    }
    // Each of the four actions reports the missing login, and none sends a request. The list still
    // calls back, with nothing in it.
    EXPECT_EQ(notAuthenticated, 4);
    EXPECT_THAT(service.Requests(), IsEmpty());

    EXPECT_EQ(LogIn("wrong")->status, "failed");
    EXPECT_FALSE(Controller::HasSessionToken());
    EXPECT_EQ(LogIn("p@ss word")->status, "success");
    EXPECT_EQ(Controller::SessionToken(), service.Token());

    Controller::CreateSnapshot("a", SnapshotStorageType::Online);
    ASSERT_TRUE(WaitForMessages(2));
    EXPECT_THAT(messages, ElementsAre("Creating 'a' snapshot...", "Successfully uploaded game snapshot to server."));
    EXPECT_THAT(service.Names(), ElementsAre("a"));
    ASSERT_EQ(deleted.size(), 1U);
    // An upload works on a temporary local snapshot with a 36-character name of its own, and
    // taking it away raises the same event as a removal by the user.
    EXPECT_EQ(deleted[0].size(), 36U);
    EXPECT_FALSE(fs::exists(Data(deleted[0])));
    EXPECT_THAT(Controller::GetLocalSnapshots(), IsEmpty());

    const std::vector<GameSnapshot> listed = List();
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0].name, "a");
    EXPECT_EQ(listed[0].path, service.Url() + "/files/a");

    WriteAtomically(Data("rooms/cafe.json"), "cup on the floor");
    messages.clear();
    Controller::Load(listed[0]);
    ASSERT_TRUE(WaitForMessages(3));
    EXPECT_THAT(messages, ElementsAre("Loading 'a' snapshot...", "Saved data resetted", "Loaded 'a' snapshot"));
    EXPECT_EQ(Read(Data("rooms/cafe.json")), "cup on the table");

    messages.clear();
    Controller::RemoveSnapshot(listed[0]);
    // A finished removal sends no message, so the event is awaited. The first of the two entries
    // is the upload's temporary snapshot.
    ASSERT_TRUE(RunUntil([&] { return deleted.size() == 2; }));
    EXPECT_THAT(messages, ElementsAre("Removing a snapshot..."));
    EXPECT_THAT(service.Names(), IsEmpty());
    EXPECT_FALSE(Logged(service.Token()));
    EXPECT_FALSE(Logged("p@ss"));
}

TEST_F(OnlineSnapshotTest, RepliesThatCannotBeUsedLeaveTheStateAndSaySo) {
    ASSERT_TRUE(LogIn("p@ss word"));
    struct Case {
        std::string body;
        std::string contentType;
        std::string said;
    };
    // A whole archive that would unpack to a thousand times its size.
    const std::string bomb = engine::Application::PersistentDataPath() + "/../bomb";
    WriteAtomically(bomb + "/rooms/cafe.json", std::string(4 << 20, ' '));
    ASSERT_TRUE(engine::ZipUtils::Zip(bomb, bomb + ".zip", engine::ZipUtils::CompressionLevel::Optimal, false));
    // An archive with nothing in it, as the service may send for a snapshot it lost, and one without the records.
    const std::string empty = "PK\x05\x06" + std::string(18, '\0');
    const std::string other = engine::Application::PersistentDataPath() + "/../other";
    WriteAtomically(other + "/saved_data.json", "{}");
    WriteAtomically(other + "/notes.txt", "no records");
    ASSERT_TRUE(engine::ZipUtils::Zip(other, other + ".zip", engine::ZipUtils::CompressionLevel::Optimal, false));
    // The content type is compared exactly: a charset after it or capitals in it make it unknown.
    // A body under the archive type goes on to be unpacked, unless it is empty, and one under JSON
    // is read as the service's own answer.
    const std::vector<Case> downloads = {
        {empty, "application/zip", "Failed to load 'a'"},
        {*Read(other + ".zip"), "application/zip", "Failed to load 'a'"},
        {*Read(bomb + ".zip"), "application/zip", "Failed to load 'a'"},
        {"<html>Bad gateway</html>", "application/zip", "Failed to load 'a'"},
        {"", "application/zip", "Server returned an empty file"},
        {"PK", "application/zip; charset=binary", "Unknown content-type for received file."},
        {"PK", "Application/Zip", "Unknown content-type for received file."},
        {"", "application/json", "Unhandled response from server."},
        {"<html>", "application/json", "Unhandled response from server."},
        {R"({"status":"failed"})", "application/json", "Server failed to return a snapshot."},
    };
    for (const Case& c : downloads) {
        messages.clear();
        service.ServeDownload(c.body, c.contentType);
        Controller::Load(Online("a"));
        ASSERT_TRUE(WaitForMessages(2)) << c.contentType;
        EXPECT_EQ(messages[1], c.said) << c.body;
        EXPECT_EQ(Read(Data("rooms/cafe.json")), "cup on the table");
        EXPECT_EQ(Read(Data("Data/Cafe/Table.data")), "table");
        EXPECT_EQ(SavedData::GetString("avatar"), "Lina");
        // Whatever was unpacked is cleared away after a failure too.
        EXPECT_THAT(engine::files::ListFolders(Controller::SnapshotsFolder() + ".staging"), IsEmpty());
    }
    TakeErrors();

    messages.clear();
    service.ServeReply("/saved_data_manager/delete", "<html>oops</html>");
    Controller::RemoveSnapshot(Online("a"));
    ASSERT_TRUE(WaitForMessages(2));
    EXPECT_EQ(messages[1], "Unhandled response from server");

    service.ServeReply("/saved_data_manager/get", "<html>oops</html>");
    EXPECT_THAT(List(), IsEmpty());

    // A refused upload still takes its temporary snapshot and archive away.
    messages.clear();
    deleted.clear();
    service.ServeReply("/saved_data_manager/upload", "<html>oops</html>");
    Controller::CreateSnapshot("b", SnapshotStorageType::Online);
    ASSERT_TRUE(WaitForMessages(2));
    EXPECT_EQ(messages[1], "Failed uploading to server");
    ASSERT_EQ(deleted.size(), 1U);
    EXPECT_FALSE(fs::exists(Data(deleted[0])));
    EXPECT_THAT(Controller::GetLocalSnapshots(), IsEmpty());

    service.ServeReply("/saved_data_manager/login", "<html>oops</html>");
    EXPECT_FALSE(LogIn("p@ss word"));
    // An answer that cannot be read leaves the old session in place, whereas a readable one
    // without a token, below, ends it.
    EXPECT_EQ(Controller::SessionToken(), service.Token());
    service.ServeReply("/saved_data_manager/login", R"({"status":"success"})");
    EXPECT_TRUE(LogIn("p@ss word"));
    EXPECT_FALSE(Controller::HasSessionToken());
    // An unusable answer is still an answer, so it does not raise the event for failed
    // communication.
    EXPECT_EQ(failedServer, 0);
}

TEST_F(OnlineSnapshotTest, NeitherTheLoginNorTheTokenFollowsARedirectToAnotherServer) {
    ASSERT_TRUE(LogIn("p@ss word"));
    engine::LoopbackServer moved, elsewhere;
    // Status 307 asks the client to repeat the request unchanged, so following it would hand the
    // password or the token to the second server.
    moved.Serve("/", {.status = 307, .redirectTo = elsewhere.Url("/saved_data_manager/login")});
    engine::Settings::Set(Controller::SETTING_SERVICE_ADDRESS, moved.Url());
    EXPECT_THAT(List(), IsEmpty());
    EXPECT_FALSE(LogIn("p@ss word"));
    // One request for the list and one for the login: both reach the first server and go no
    // further.
    EXPECT_EQ(moved.Requests().size(), 2U);
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
    EXPECT_EQ(failedServer, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("redirect")));
    EXPECT_FALSE(Logged(service.Token()));
}

TEST_F(OnlineSnapshotTest, SendsNothingWithoutAnAddressOrOverPlainHttpToAnotherMachine) {
    // The hosts that merely begin with a loopback name or address belong to other domains, and
    // text before an @ is user data and not the host. So the whole host has to match, not its
    // start.
    for (const char* address : {"", "http://snapshots.example.org", "http://127.0.0.1.example.invalid:19999",
                                "http://localhost.example", "http://127.0.0.1@snapshots.example.org"}) {
        engine::Settings::Set(Controller::SETTING_SERVICE_ADDRESS, address);
        failedServer = 0;
        EXPECT_FALSE(LogIn("p@ss word"));
        EXPECT_EQ(failedServer, 1) << address;
    }
    // The fixture's own service gets nothing either, so there is no falling back to an earlier
    // address.
    EXPECT_THAT(service.Requests(), IsEmpty());
}

}  // namespace
}  // namespace rozized
