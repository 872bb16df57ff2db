/*
 * Checks that saved preferences survive a restart and a failing disk, that settings files are
 * used, passed over or refused, and that replacing many files stays under the limit of open ones.
 * The storage tests work inside the fixture's data folder and call Application::Start again
 * wherever a value must come from the disk and not from memory. Failures are provoked through a
 * fault hook, broken files or a lowered process limit, and then looked for as warnings, exceptions
 * or file contents.
 */
#include "platform/storage/preferences.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <mutex>
#include <thread>

#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossAStartAndOutliveThePersistentFolder) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 3);
    Preferences::SetString("word", "3 \"é\"");
    Preferences::Save();
    // Set after the save, so the start below must not find it.
    Preferences::SetInt("unsaved", 1);
    files::Remove(Application::PersistentDataPath());

    Application::Start(options);
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 3);
    // The type is kept with the value: 3 was stored as a float, so asking for an int gives the
    // fallback, although 3 is a whole number.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(Preferences::GetString("word"), "3 \"é\"");
    EXPECT_FALSE(Preferences::Has("unsaved"));
}

// The preferences are put on the disk, the file and then its folder, so that a power cut leaves the old ones or the
// new, and off the main thread; a write that fails is a warning, and the next save writes them again.
TEST_F(StorageTest, PreferencesAreSyncedFileAndFolderInTheBackgroundAndWrittenAgainAfterAFailure) {
    const std::string path = options.dataDir + "/preferences.json";
    std::mutex mutex;
    std::vector<std::pair<files::Step, std::string>> steps;
    bool onTheMainThread = false;
    const std::thread::id main = std::this_thread::get_id();
    bool failing = true;
    // Returning an errno makes the step fail, and 0 lets it go on. Matching by prefix takes in the
    // ".partial" file as well as the final name.
    files::SetFaultHook([&](files::Step step, const std::string& at) {
        if (!at.starts_with(path) && at != options.dataDir) return 0;
        const std::lock_guard lock(mutex);
        steps.emplace_back(step, at);
        onTheMainThread |= std::this_thread::get_id() == main;
        return failing && step == files::Step::Sync ? EIO : 0;
    });
    Preferences::SetInt("count", 1);
    Preferences::Save();
    Preferences::WaitForWrites();
    RunFrames();
    EXPECT_EQ(Warned("preferences.json"), 1);
    // The failing sync comes before the rename, so nothing has appeared under the final name yet.
    EXPECT_FALSE(files::Read(path));

    // Changed without the lock, which relies on WaitForWrites having seen the failed write
    // through.
    failing = false;
    // No value is set between the two saves, so it is the earlier failure alone that makes this
    // one write.
    Preferences::Save();
    Preferences::WaitForWrites();
    // The hook refers to locals of this test, so it has to be taken out before they go.
    files::SetFaultHook(nullptr);
    EXPECT_FALSE(onTheMainThread);
    // The matcher asks that these three steps took place, not in which order.
    EXPECT_THAT(steps, testing::IsSupersetOf({std::pair(files::Step::Sync, path + ".partial"),
                                              std::pair(files::Step::Rename, path),
                                              std::pair(files::Step::Sync, options.dataDir)}));
    Application::Start(options);
    EXPECT_EQ(Preferences::GetInt("count"), 1);
}

TEST_F(StorageTest, SettingsAreReadFromTheDataFolderAndAnUnusableFileStopsTheStart) {
    files::WriteAtomically(options.dataDir + "/settings.yaml", "server:\n  address: http://localhost:1\n");
    Application::Start(options);
    EXPECT_EQ(Settings::Get("server.address"), "http://localhost:1");
    options.settingsFile = options.dataDir + "/missing.yaml";
    EXPECT_THROW(Application::Start(options), std::runtime_error);
}

const SettingKey kServerAddress("server.address");

TEST_F(StorageTest, AKeyThatNoSettingNamesIsWarnedOf) {
    // The second key is misspelt, and the last one holds a real line break, which the warning must
    // show escaped as \x0a.
    files::WriteAtomically(options.dataDir + "/settings.yaml", "server:\n  address: a\n  adress: b\n\"a\\nb\": c\n");
    Application::Start(options);
    EXPECT_EQ(Settings::Get(kServerAddress), "a");
    EXPECT_EQ(Warned("names server.adress, which is no setting"), 1);
    EXPECT_EQ(Warned("names a\\x0ab, which is no setting"), 1);
    EXPECT_EQ(Warned("names server.address"), 0);
}

TEST_F(StorageTest, ABrokenSettingsFileOfTheDataFolderIsLoggedAndPassedOverButOneThatIsNamedStopsTheStart) {
    const std::string own = options.dataDir + "/settings.yaml";
    // In turn: an unclosed list, a list at the top, a key given twice, a quote cut short, a list
    // in place of a value, a second document, and broken text after the document's end. The word
    // "pipe" is no content but asks for a FIFO.
    const std::string broken[] = {"server: [unclosed\n",
                                  "- a list\n",
                                  "server:\n  a: 1\n  a: 2\n",
                                  "server:\n  address: 'http://exa",
                                  "server:\n  address:\n    - http://a\n",
                                  "server: {address: x}\n---\nother: 1\n",
                                  "server: {address: x}\n...\nrest: [\n",
                                  "pipe"};
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        files::Remove(own);
        if (text == "pipe") {
            // A plain blocking open of a FIFO for reading waits for a writer, so a reader that
            // took it for a file would hang the test.
            ASSERT_EQ(mkfifo(own.c_str(), 0600), 0);
        } else {
            files::WriteAtomically(own, text);
        }
        options.settingsFile.clear();
        // Earlier rounds have warned too, so only the difference counts.
        const int before = Warned("the settings that come with the game are used");
        EXPECT_NO_THROW(Application::Start(options));
        EXPECT_EQ(Warned("the settings that come with the game are used"), before + 1);
        EXPECT_EQ(Settings::Get("server.address"), "");
        options.settingsFile = own;
        EXPECT_THROW(Application::Start(options), std::runtime_error);
    }
    // Nothing but comments is a file of no settings.
    files::Remove(own);
    files::WriteAtomically(own, "# none yet\n\n---\n");
    options.settingsFile = own;
    EXPECT_NO_THROW(Application::Start(options));
    EXPECT_TRUE(TakeErrors().empty());
}

// Replaced files are held open for a while after a save; however many one replaces, a reader and a writer that come
// after it still find room under the process's limit of open files.
TEST_F(StorageTest, ASaveOfManyFilesLeavesRoomToReadAndWriteUnderALowLimitOfOpenFiles) {
    rlimit roomy{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &roomy), 0);
    // Only the soft limit is lowered. Keeping the hard one lets the process raise the soft limit
    // again without privileges.
    const rlimit low{64, roomy.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    const std::string folder = Application::PersistentDataPath() + "/many";
    for (int i = 0; i < 300; ++i) files::WriteAtomically(fmt::format("{}/{}", folder, i), "old");
    // The first round creates the files and this one replaces them: 300 replacements against a
    // limit of 64.
    for (int i = 0; i < 300; ++i) files::WriteAtomically(fmt::format("{}/{}", folder, i), fmt::format("new {}", i));
    EXPECT_EQ(files::Read(folder + "/7"), "new 7");
    EXPECT_EQ(files::Read(folder + "/299"), "new 299");
    setrlimit(RLIMIT_NOFILE, &roomy);
}

TEST(ConversionTest, StoredLengthsCountUtf16UnitsAndHalvesRoundToEven) {
    // One unit each for a and é, and a surrogate pair for the emoji: 1 + 1 + 2 = 4.
    EXPECT_EQ(Utf16Length("aé😀"), 4u);
    // A third unit would split the pair, so the prefix stops after two.
    EXPECT_EQ(Utf16Prefix("aé😀b", 3), "aé");
    EXPECT_EQ(RoundToInt(12.5f), 12);
    EXPECT_EQ(RoundToInt(-37.5f), -38);
}

}  // namespace
}  // namespace engine
