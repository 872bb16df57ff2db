/*
 * Checks that the player's values outlive restarts, kills, failed writes and damaged files. They
 * are kept in a main file, a backup beside it and a mirror in preferences.json, and a start asks
 * them in that order. Sessions are processes of their own over one data folder, so a typical test
 * sets values in one, tampers with the files in between and reads in the next. The last fixture
 * differs: it starts the engine twice within one process.
 */
#include "services/storage/saved_data.h"

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "platform/net/uri.h"
#include "services/storage/file_wrapper.h"
#include "services/storage/indicators.h"
#include "support/loopback_server.h"
#include "support/sessions_test.h"

namespace rozized {
namespace {

namespace files = engine::files;
using namespace std::string_literals;

class SavedDataTest : public engine::SessionsTest {
protected:
    // Runs the body in a session with the services up. The session shares files with the test but
    // not memory, so a local changed inside keeps its old value outside. Values set here are there
    // in the next session even without a call to Save.
    void Play(const std::function<void()>& play) {
        Session([&] {
            StartWith({"Services"});
            play();
        });
    }
    /// So that only the files can answer.
    void DropMirror() { files::Remove(options.dataDir + "/preferences.json"); }
};

TEST_F(SavedDataTest, ASecondStartIsSessionTwoOfTheSamePlayer) {
    Play([] { EXPECT_TRUE(SavedData::first_run); });
    const std::string text = *files::Read(PersistentFile("saved_data.json"));
    // The few values of a first start do not fill this size; the file is padded up to it. The
    // full-disk test below relies on the file being longer than its limit of 50000.
    EXPECT_EQ(text.size(), 100000u);
    EXPECT_THAT(
        text,
        testing::StartsWith(
            "{\n\t\"pairs\":[\n\t\t{\n\t\t\t\"k\":\"last_launch_version_code\",\n\t\t\t\"v\":\"4000000\"\n\t\t},"));
    const std::string id = SavedData::ReadSavedData(PersistentFile("saved_data.json"))->At("player_id");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9]{3}[0-9A-Z]{13}"));

    // Another seed would make a newly drawn id come out different, so an equal one must have been
    // read back.
    options.seed = 2;
    Play([&] {
        EXPECT_FALSE(SavedData::first_run);
        EXPECT_EQ(SavedData::session_num, 2);
        EXPECT_EQ(SavedData::player_id, id);
    });
}

TEST_F(SavedDataTest, AnyTextSurvivesARestart) {
    // The s suffix makes a std::string with the zero byte inside it; a plain literal would be cut
    // off there.
    const std::string texts[] = {"", "a\"b", "back\\", "\\\"", "\n\t\x01\0end"s, "é😀", R"({"a":"say \"hi\""})"};
    Play([&] {
        // The text is also part of the key, so keys go through the same escaping as values.
        for (const std::string& text : texts) SavedData::SetJSON("key " + text, text);
        SavedData::SetDouble("third", 1.0 / 3);
        IndicatorManager::GetController(IndicatorType::Sounds).SetValue(false);
    });
    DropMirror();
    Play([&] {
        for (const std::string& text : texts) EXPECT_EQ(SavedData::GetJSON("key " + text, "lost"), text);
        EXPECT_EQ(SavedData::GetDouble("third"), 1.0 / 3);
        // The stored number is the reverse of the switch: false is kept as 1.
        EXPECT_EQ(SavedData::GetInt("ZentIndicator_Sounds"), 1);
        EXPECT_FALSE(IndicatorManager::GetController(IndicatorType::Sounds).Value());
    });
}

TEST_F(SavedDataTest, AKillDuringWritesLeavesTheOldValuesOrTheNew) {
    Play([] { SavedData::SetString("early", "kept"); });
    for (int round = 0; round < 20; ++round) {
        // The writer makes this file once it is past Init. One left from the round before would
        // let the kill come too early.
        files::Remove(PersistentFile("running"));
        const pid_t writer = BeginSession([&] {
            SavedData::Init();
            files::WriteAtomically(PersistentFile("running"), "");
            for (int value = 1;; ++value) {
                // Both numbers are set before each Save, so a pair that differs after the kill
                // would be a mixture of two saves.
                SavedData::SetInt("first", value);
                SavedData::SetInt("second", value);
                SavedData::Save();
            }
        });
        for (int waited = 0; waited < 20000 && !files::IsFile(PersistentFile("running")); ++waited) usleep(1000);
        // The delay grows from 0 to 19 * 1700 = 32300 microseconds, so the rounds cut the writing
        // at different points.
        usleep(round * 1700);
        // SIGKILL cannot be caught, so the writer gets no chance to finish or tidy up.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        DropMirror();
        Play([] {
            EXPECT_EQ(SavedData::GetString("early"), "kept");
            EXPECT_EQ(SavedData::GetInt("first"), SavedData::GetInt("second"));
        });
    }
}

TEST_F(SavedDataTest, AWriteToAFullDiskLosesNothingAndIsTriedAgain) {
    Play([this] {
        const auto onDisk = [this] { return SavedData::ReadSavedData(PersistentFile("saved_data.json"))->At("coins"); };
        SavedData::SetInt("coins", 1);
        SavedData::Save();
        // The value 1 must be on the disk before the limit falls, since it is what has to be left
        // after the failed write.
        SavedData::WaitForWrites();

        // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write fails with an error instead, the "File too large" expected
        // below.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // The hard limit stays as it was; an ordinary process could not raise it again afterwards.
        const rlimit full{50000, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        SavedData::SetInt("coins", 2);
        EXPECT_TRUE(RunUntil([this] { return Logged("SavedData::Save: Cannot write"); }));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("File too large")));
        EXPECT_EQ(onDisk(), "1");

        setrlimit(RLIMIT_FSIZE, &roomy);
        // Nothing is set or saved by hand here: the value that failed to go in is written again on
        // its own within this time.
        RunFor(1.1f);
        SavedData::WaitForWrites();
        EXPECT_EQ(onDisk(), "2");
    });
}

// Each step that puts the values on the disk fails in turn: the save says so in an error line, one of the files still
// holds the values before or after it, and the next save goes in.
TEST_F(SavedDataTest, AFailedStepOfAWriteIsAnErrorAndLeavesTheValuesBeforeOrAfter) {
    for (const auto& [failing, cause] : std::vector<std::pair<files::Step, int>>{
             {files::Step::Write, ENOSPC}, {files::Step::Sync, EIO}, {files::Step::Rename, EIO}}) {
        // Each session is a process of its own, which leaves this file when its fault was met.
        const std::string metFile = options.dataDir + "/fault met";
        // The number of steps in a save need not be known: each round fails the next one, and the
        // loop ends with the first round in which the fault was not met.
        for (int step = 0;; ++step) {
            SCOPED_TRACE(fmt::format("step {} of kind {}", step, static_cast<int>(failing)));
            bool met = false;
            Play([&] {
                SavedData::SetInt("coins", 1);
                SavedData::Save();
                // The first save must be finished before the hook goes in, or its steps would be
                // counted with those of the second.
                SavedData::WaitForWrites();
                int count = 0;
                files::SetFaultHook([&](files::Step kind, const std::string& path) {
                    // The count rises only for steps of the right kind on the right files, because
                    // the tests before it cut the expression short. With step 1, the first such
                    // step sees 0 == 1 and passes, and the second sees 1 == 1 and fails.
                    const bool ours = kind == failing && engine::Contains(path, "saved_data") && count++ == step;
                    met = met || ours;
                    return ours ? cause : 0;
                });
                SavedData::SetInt("coins", 2);
                SavedData::Save();
                SavedData::WaitForWrites();
                files::SetFaultHook(nullptr);
                RunFrames();
                if (!met) return;
                EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(std::strerror(cause))));
                files::WriteAtomically(metFile, "");
            });
            if (!files::IsFile(metFile)) break;
            files::Remove(metFile);
            Play([&] {
                // Either value is right: it depends on whether the failing step came before or
                // after the new file took its place.
                const int found = SavedData::GetInt("coins");
                EXPECT_TRUE(found == 1 || found == 2) << found;
                SavedData::SetInt("coins", 3);
            });
            Play([] { EXPECT_EQ(SavedData::GetInt("coins"), 3); });
        }
    }
}

TEST_F(SavedDataTest, ADamagedOrLostFileIsCoveredByTheBackupAndThenTheMirror) {
    engine::LoopbackServer api;
    WriteSettings("api: {address: '" + api.Url() + "'}");
    const auto expectKept = [] { EXPECT_EQ(SavedData::GetInt("coins"), 7); };
    Play([] { SavedData::SetInt("coins", 7); });
    Play(expectKept);

    DropMirror();
    files::Remove(PersistentFile("saved_data.json"));
    Play(expectKept);

    DropMirror();
    files::WriteAtomically(PersistentFile("saved_data.json"), "{\"pairs\":[{\"k");
    // The session has to run beside the test, which meanwhile watches the server for the report.
    const pid_t session = BeginSession([&] {
        SavedData::Init();
        expectKept();
        EXPECT_EQ(Warned("SavedData::GetSavedData: Failed To read"), 1);
        // Nobody waits for the answer to a report, so the session must stay until the server has it.
        RunUntil([this] { return files::IsFile(PersistentFile("heard")); });
    });
    for (int waited = 0; waited < 20000 && api.Requests().empty(); ++waited) usleep(1000);
    files::WriteAtomically(PersistentFile("heard"), "");
    AwaitSession(session);
    ASSERT_EQ(api.Requests().size(), 1u);
    EXPECT_THAT(api.Requests()[0].target, testing::HasSubstr("&event_data=SavedData%3A%3AGetSavedData%3A%20Failed"));
    // The report names the file as it lies in the data folder, and nothing of the player's own folders.
    EXPECT_THAT(api.Requests()[0].target, testing::HasSubstr("read%20saved_data.json%20"));
    EXPECT_THAT(api.Requests()[0].target, testing::Not(testing::HasSubstr(engine::Uri::Escape(options.dataDir))));

    // This takes the main file and the backup together. The mirror lies outside the folder and has
    // been written again by the session since it was dropped, so it is the one source left.
    files::Remove(options.dataDir + "/files");
    Play([&] {
        expectKept();
        EXPECT_TRUE(Logged("file_does_not_exist"));
    });
}

// A file that reads as JSON but holds a value of another kind than the game writes is damaged like one cut short: a
// warning, and the backup answers, and not the mirror.
TEST_F(SavedDataTest, AWronglyTypedFileIsDamageAndTheBackupIsRead) {
    Play([] { SavedData::SetInt("coins", 7); });
    Play([] {});
    // All four are valid JSON, but keys and values must both be text in objects under "pairs". The
    // second even holds the right number, so there it is the warning that shows the file was
    // refused.
    for (const char* text : {R"({"pairs":"x"})", R"({"pairs":[{"k":"coins","v":7}]})", R"({"pairs":[{"k":1,"v":"2"}]})",
                             R"({"pairs":[["coins","1"]]})"}) {
        SCOPED_TRACE(text);
        files::WriteAtomically(PersistentFile("saved_data.json"), text);
        DropMirror();
        Play([this] {
            EXPECT_EQ(SavedData::GetInt("coins"), 7);
            EXPECT_EQ(Warned("SavedData::GetSavedData: Failed To read"), 1);
        });
    }
}

// After a kill between a write of the mirror and the file's, the mirror holds a newer value, or a key that the file
// never had: the file that reads whole answers for every key, so that no start mixes the two.
TEST_F(SavedDataTest, TheMirrorNeverAnswersBesideAFileThatReadsWhole) {
    Play([] {
        SavedData::SetInt("coins", 1);
        SavedData::SetInt("gems", 1);
    });
    // The mirror gets a newer value for one key and a key the file lacks, the two ways in which it
    // can run ahead.
    std::string mirror = engine::ReplaceAll(*files::Read(options.dataDir + "/preferences.json"), R"("coins":"1")",
                                            R"("coins":"2","balance":"9")");
    // Had the replacement found nothing, the mirror would be unchanged and the checks below would
    // prove nothing.
    ASSERT_THAT(mirror, testing::HasSubstr("balance"));
    files::WriteAtomically(options.dataDir + "/preferences.json", mirror);
    Play([] {
        EXPECT_EQ(SavedData::GetInt("coins"), 1);
        EXPECT_EQ(SavedData::GetInt("gems"), 1);
        EXPECT_FALSE(SavedData::HasKey("balance"));
    });
    // Without a file that reads, the mirror answers for them all.
    files::WriteAtomically(options.dataDir + "/preferences.json", mirror);
    for (const char* name : {"saved_data.json", "saved_data_backup.json"}) files::Remove(PersistentFile(name));
    Play([] {
        EXPECT_EQ(SavedData::GetInt("coins"), 2);
        EXPECT_EQ(SavedData::GetInt("balance"), 9);
    });
    // The recovered values must also outlast the start that recovered them.
    Play([] { EXPECT_EQ(SavedData::GetInt("balance"), 9); });
}

TEST_F(SavedDataTest, FollowsAMovedDataFolderOnce) {
    Play([] { SavedData::SetInt("coins", 7); });
    const std::string former = options.dataDir + "/former";
    files::Rename(options.dataDir + "/files", former);
    // The new preferences hold the former path and no values, so the 7 can only come out of the
    // moved folder.
    files::WriteAtomically(options.dataDir + "/preferences.json",
                           R"({"android_persistentDataPath":")" + former + "\"}");
    // The first start notices that the path has changed and brings the values over. The second
    // must find nothing to follow, or it would do the same at every start.
    for (const bool moved : {true, false}) {
        Play([&] {
            EXPECT_EQ(SavedData::GetInt("coins"), 7);
            EXPECT_EQ(Logged("data_path_changed"), moved);
        });
    }
}

TEST_F(SavedDataTest, NoQueuedWriteOutlivesAClear) {
    Session([this] {
        SavedData::Init();
        SavedData::SetInt("coins", 7);
        // This save may still be waiting when Clear runs. If it were written afterwards, the
        // cleared values would be back on the disk and the folder would not be empty.
        SavedData::Save();
        SavedData::Clear();
        SavedData::WaitForWrites();
        EXPECT_THAT(files::ListFiles(PersistentFile("")), testing::IsEmpty());
        EXPECT_FALSE(SavedData::Save({{"player_id", "X"}}));
        EXPECT_EQ(TakeErrors().size(), 2u);
    });
}

TEST_F(SavedDataTest, FileOperationsOnOnePathKeepTheirOrder) {
    Session([this] {
        const std::string path = PersistentFile("note.txt");
        std::vector<std::pair<FileTaskCode, std::string>> reads;
        const auto read = [&](FileTaskCode code, const std::string& text) { reads.emplace_back(code, text); };
        // Five operations are queued at once. The first read must miss the file although writes
        // follow right behind it; the last must see "two" in place of "one", with "!" added after
        // it.
        FileWrapper::ReadFileAsync(path, read);
        FileWrapper::WriteFileAsync(path, "one");
        FileWrapper::WriteFileAsync(path, "two");
        FileWrapper::AppendFileAsync(path, "!");
        FileWrapper::ReadFileAsync(path, read);
        RunUntil([&] { return reads.size() == 2; });
        EXPECT_THAT(reads, testing::ElementsAre(testing::Pair(FileTaskCode::FileNotFound, ""),
                                                testing::Pair(FileTaskCode::Success, "two!")));
    });
}

// The engine may start again in the same process, as the game's tests do: a start on another data folder reads that
// folder's values, and nothing of the run before.
class SavedDataAfterARestartTest : public engine::EngineTest {};

TEST_F(SavedDataAfterARestartTest, AStartOnAnotherFolderKnowsNothingOfTheRunBefore) {
    const auto start = [] {
        engine::Application::RunPhase(engine::Phase::BeforeSplash);
        engine::Template<>("Services").Instantiate();
        engine::Application::RunPhase(engine::Phase::AfterFirstScene);
    };
    start();
    SavedData::SetString("coins", "7");
    // The first run must be closed down before the options point to another folder, so that its
    // last writes go to its own.
    engine::Application::Shutdown();

    const std::string first = options.dataDir;
    // mkdtemp writes the final name over the six X's in place, so it needs a string it may change.
    std::string folder = first + "-again-XXXXXX";
    options.dataDir = mkdtemp(folder.data());
    engine::Application::Start(options);
    start();
    EXPECT_TRUE(SavedData::first_run);
    EXPECT_EQ(SavedData::session_num, 1);
    EXPECT_EQ(SavedData::GetString("coins", "none"), "none");
    // The options now name the second folder, so the first is removed by hand. A failure to tidy
    // up is not a failure of the test.
    std::error_code ignored;
    std::filesystem::remove_all(first, ignored);
}

}  // namespace
}  // namespace rozized
