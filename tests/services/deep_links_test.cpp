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
    engine::Device::OnLink.Raise("devuzuzeveda://deeplink/open?sceneName=\x1b[2J\nerror: forged&sceneName=x");
    engine::Device::OnLink.Raise("not a link\r\nerror: forged");
    engine::RemoveLogHook(hook);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("\x1b\r\n"), line.npos) << line;
    }
    EXPECT_THAT(lines[1], testing::HasSubstr("not a link\\x0d\\x0aerror: forged"));
}

}  // namespace
}  // namespace rozized
