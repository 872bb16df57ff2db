/*
 * Checks which sounds a state change starts, by listing the clips that are playing after each
 * change. A restored state, with false as the second argument, brings back its loop alone, while a
 * tap also plays the single sound.
 */
#include "actions/tap/click_action_state_changer.h"
#include "platform/audio/audio_source.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ItemSoundHooksTest : public engine::EngineTest {
protected:
    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        // Looks at the sources wherever they sit, so the lists compared below also reveal a sound
        // that nobody expected.
        for (const auto* source : engine::Scenes::FindAll<engine::AudioSource>()) {
            if (source->IsPlaying()) names.push_back(source->Clip()->Name());
        }
        return names;
    }
};

TEST_F(ItemSoundHooksTest, ARestoredStateStartsOnlyItsLoopAndATapAlsoItsSingleSounds) {
    Spawn("extends: SoundService");
    auto& fan = Spawn<ClickActionStateChanger>(R"(
ClickActionStateChanger:
SoundOnStateChange:
  - {State: 1, AudioClipName: SFX_CoolingFanStart}
  - {State: 1, AudioClipName: SFX_CoolingFanLoop, Loop: true})");
    fan.SetClickState(1, false);
    RunFrames(2);
    EXPECT_THAT(Playing(), ElementsAre("SFX_CoolingFanLoop"));

    fan.SetClickState(0, true);
    RunFor(0.6f);
    EXPECT_THAT(Playing(), IsEmpty());

    fan.SetClickState(1, true);
    EXPECT_THAT(Playing(), testing::UnorderedElementsAre("SFX_CoolingFanStart", "SFX_CoolingFanLoop"));
    // Three seconds outlast the start sound, which leaves the loop.
    RunFor(3);
    EXPECT_THAT(Playing(), ElementsAre("SFX_CoolingFanLoop"));
}

}  // namespace
}  // namespace rozized
