/*
 * Raises links as the device would and reads what is logged about those that are not followed. One
 * test gathers the lines through a log hook to look at their characters, the other counts warnings
 * and checks that the active scene stays.
 */
#include "platform/device/device.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using DeepLinksTest = engine::EngineTest;

TEST_F(DeepLinksTest, ALinkCannotWriteControlCharactersIntoTheLog) {
    Spawn("DeepLinkingManager: {deep_link_config: DeepLinks}");
    std::vector<std::string> lines;
    const int hook = engine::AddLogHook([&](const engine::LogLine& line) {
        if (engine::Contains(line.text, "Ignoring")) lines.push_back(line.text);
    });
    // The repeated sceneName keeps the link from being followed, so its text, control characters
    // included, is what the log gets to report.
    engine::Device::OnLink.Raise("devuzuzeveda://deeplink/open?sceneName=\x1b[2J\nerror: forged&sceneName=x");
    engine::Device::OnLink.Raise("not a link\r\nerror: forged");
    engine::RemoveLogHook(hook);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("\x1b\r\n"), line.npos) << line;
    }
    EXPECT_THAT(lines[1], testing::HasSubstr("not a link\\x0d\\x0aerror: forged"));
}

TEST_F(DeepLinksTest, ALinkToOpenAScenePassedOverForWantOfANameOrOfAKnownModeSaysSoOnce) {
    Spawn("DeepLinkingController:\nDeepLinkingManager: {deep_link_config: DeepLinks}");
    const std::string before = engine::Scenes::Active().Name();
    const std::pair<const char*, const char*> links[] = {
        {"loadMode=Single", "names none"},
        {"sceneName=&loadMode=Additive", "names none"},
        {"sceneName=MainMap&loadMode=Sideways", "The link's parameter loadMode is not a LoadMode: 'Sideways'"},
        {"sceneName=MainMap&loadMode=7", "Ignoring a link to 'MainMap' with mode 7"},
    };
    for (const auto& [query, warning] : links) {
        SCOPED_TRACE(query);
        // The first two links share a warning text, so each is measured against the count before
        // it.
        const int warned = Warned(warning);
        engine::Device::OnLink.Raise(std::string("devuzuzeveda://deeplink/open?") + query);
        // A link followed by mistake gets a few frames to change the scene before the check.
        RunFrames(3);
        EXPECT_EQ(Warned(warning), warned + 1);
        EXPECT_EQ(engine::Scenes::Active().Name(), before);
    }
}

}  // namespace
}  // namespace rozized
