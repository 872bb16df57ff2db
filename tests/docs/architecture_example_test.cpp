// The example component of docs/architecture.md, as it stands there, run on the shipped oven.
#include "actions/tap/click_action_state_changer.h"
#include "support/item_test.h"

namespace rozized {

/// Switches an appliance off by itself after it has run for a while.
class AutoShutOff : public engine::Component {
public:
    static void Describe(engine::Type<AutoShutOff>& type) {
        type.Field("tap", &AutoShutOff::tap).Required().Wire(engine::Wiring::Nearby);
        type.Field("delay", &AutoShutOff::delay);
    }

private:
    void OnCreate() override { tap->OnClickStateChanged.Add(this, &AutoShutOff::Restart); }

    void Restart() {
        Stop(countdown);
        if (tap->CurrentState() != 0) countdown = Start(SwitchOffLater());
    }

    engine::Routine SwitchOffLater() {
        co_await engine::Seconds(delay);
        tap->SetClickState(0, true);
    }

    engine::Ref<ClickActionStateChanger> tap;
    float delay = 4;
    engine::RoutineHandle countdown;
};
ENGINE_REGISTER(AutoShutOff);

}  // namespace rozized

namespace rozized {
namespace {

using DocsExampleTest = ItemTest;

TEST_F(DocsExampleTest, TheExampleComponentSwitchesTheOvenOffAfterItsDelay) {
    engine::Entity& oven = Spawn("{extends: Oven, position: [0, -8], children: {Tap: {AutoShutOff: {delay: 6}}}}");
    RunFrames();
    auto& tap = *engine::Ref(oven.GetComponentInChildren<ClickActionStateChanger>());
    tap.SetClickState(1, true);
    RunFor(5);
    EXPECT_EQ(tap.CurrentState(), 1);
    RunFor(1.5f);
    EXPECT_EQ(tap.CurrentState(), 0);
}

}  // namespace
}  // namespace rozized
