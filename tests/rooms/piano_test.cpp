#include "actions/tap/click_action_state_changer.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "items/model/click_action_base.h"
#include "platform/render/sprite_renderer.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;

using Piano = ItemTest;

/// Two keys; in debug every new note of the row is the first key, so that the row is known.
constexpr std::string_view kPiano = R"(
children:
  Bar: {SpriteRenderer: {}}
  Start:
    SpriteRenderer: {}
    SimonSaysController:
      progressBarSpriteRenderer: Bar
      startButtonSpriteRenderer: Start
      bgKeysRenderer: Bar
      debug: true
      wallSafeStateChanger: Safe
      simonSaysKeys:
        - {KeyRenderer: Key1, KeyClick: Key1}
        - {KeyRenderer: Key2, KeyClick: Key2}
  Key1: {SpriteRenderer: {}, SimonSaysKeyClick: {keyIndex: 0}}
  Key2: {SpriteRenderer: {}, SimonSaysKeyClick: {keyIndex: 1}}
  Safe: {ClickActionStateChanger: {loopStates: true}}
)";

class PianoGame : public Piano {
protected:
    void SetUp() override {
        Piano::SetUp();
        piano = &Item({0, -8}, kPiano);
        RunFrames();
    }
    ClickActionBase& Part(const char* name) const {
        return *piano->GetEntity().Find(name)->GetComponent<ClickActionBase>();
    }
    void Press(const char* key) { Part(key).HandleClick(); }
    int SafeState() const {
        return piano->GetEntity().Find("Safe")->GetComponent<ClickActionStateChanger>()->CurrentState();
    }

    ItemDraggable* piano = nullptr;
};

TEST_F(PianoGame, SevenRoundsOpenTheSafeAndTapsBetweenRoundsAreIgnored) {
    Part("Start").HandleClick();
    for (int round = 1; round <= 7; ++round) {
        RunFor(0.05f);
        // Before the row is shown, a tap counts for nothing, and does not spoil the round.
        Press("Key2");
        RunFor(round * 1.5f + 0.5f);
        for (int note = 0; note < round; ++note) {
            Press("Key1");
            RunFor(0.75f);
        }
    }
    RunFor(3);
    EXPECT_EQ(SafeState(), 1);
    EXPECT_TRUE(ZentBeaconWrapper::WasOnceEventSent("arts_class_solved_piano_puzzle"));
}

TEST_F(PianoGame, AKeyTappedJustBeforeTheGameLeavesTheRowBeingShownAlone) {
    const SpriteRenderer& keyboard = *piano->GetEntity().Find("Bar")->GetComponent<SpriteRenderer>();
    Press("Key1");
    RunFor(0.1f);
    Part("Start").HandleClick();
    // The row's first key lights from 0.2 s to 1.2 s; the early tap's flash would have ended at 0.7 s.
    RunFor(0.8f);
    EXPECT_NE(keyboard.GetColor(), Color::White()) << "the keyboard stays dimmed while the row is shown";
    EXPECT_TRUE(piano->GetEntity().Find("Key1")->GetComponent<SpriteRenderer>()->IsEnabled());
}

}  // namespace
}  // namespace rozized
