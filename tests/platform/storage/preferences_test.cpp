#include "platform/storage/preferences.h"

#include <sys/stat.h>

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
    Preferences::SetInt("unsaved", 1);
    files::Remove(Application::PersistentDataPath());

    Application::Start(options);
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 3);
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(Preferences::GetString("word"), "3 \"é\"");
    EXPECT_FALSE(Preferences::Has("unsaved"));
}

TEST_F(StorageTest, SettingsAreReadFromTheDataFolderAndAnUnusableFileStopsTheStart) {
    files::WriteAtomically(options.dataDir + "/settings.yaml", "server:\n  address: http://localhost:1\n");
    Application::Start(options);
    EXPECT_EQ(Settings::Get("server.address"), "http://localhost:1");
    options.settingsFile = options.dataDir + "/missing.yaml";
    EXPECT_THROW(Application::Start(options), std::runtime_error);
}

TEST_F(StorageTest, ABrokenSettingsFileOfTheDataFolderIsLoggedAndPassedOverButOneThatIsNamedStopsTheStart) {
    const std::string own = options.dataDir + "/settings.yaml";
    for (const std::string broken : {"server: [unclosed\n", "- a list\n", "server:\n  a: 1\n  a: 2\n", "pipe"}) {
        SCOPED_TRACE(broken);
        files::Remove(own);
        if (broken == "pipe") {
            ASSERT_EQ(mkfifo(own.c_str(), 0600), 0);
        } else {
            files::WriteAtomically(own, broken);
        }
        options.settingsFile.clear();
        EXPECT_NO_THROW(Application::Start(options));
        EXPECT_TRUE(Logged("the settings that come with the game are used"));
        options.settingsFile = own;
        EXPECT_THROW(Application::Start(options), std::runtime_error);
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST(ConversionTest, StoredLengthsCountUtf16UnitsAndHalvesRoundToEven) {
    EXPECT_EQ(Utf16Length("aé😀"), 4u);
    EXPECT_EQ(Utf16Prefix("aé😀b", 3), "aé");
    EXPECT_EQ(RoundToInt(12.5f), 12);
    EXPECT_EQ(RoundToInt(-37.5f), -38);
}

}  // namespace
}  // namespace engine
