/*
 * Each frame counts down to the next reading and rewrites the label from the last reading and the
 * clock, so the time keeps running between readings.
 */
#include "platform/engine.h"
#include "platform/ui/ui_label.h"

namespace rozized {

/// Shows the frame rate and the time since start-up in the label of its object.
class FPSCounter : public engine::Component {
public:
    static void Describe(engine::Type<FPSCounter>& type) {
        type.Field("refresh", &FPSCounter::refresh);
        type.Field("display", &FPSCounter::display);
        type.Field("label", &FPSCounter::label).Wire(engine::Wiring::Self).Required();
    }

private:
    void OnUpdate() override {
        const float delta = engine::Time::SmoothDelta();
        // Starts at 0, so the first frame only fills it when `refresh` is above 0. With `refresh`
        // at 0 it stays at 0 and there is a reading each frame.
        timer = timer > 0 ? timer - delta : refresh;
        // A zero delta would divide by zero, so the old reading stays. The fraction is dropped:
        // 0.017 s gives 58.
        if (timer <= 0 && delta > 0) avgFramerate = static_cast<int>(1 / delta);
        label->SetText(fmt::format(fmt::runtime(display), avgFramerate, TimePassed()));
    }

    static std::string TimePassed() {
        const int seconds = static_cast<int>(engine::Time::Real());
        // 125 seconds read 2:05. Minutes run on past the hour: 3700 seconds read 61:40.
        return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    }

    /// The seconds between readings.
    float refresh = 0;
    std::string display = "{0} FPS, timePassed: {1}";
    engine::Ref<engine::UiLabel> label;
    float timer = 0;
    int avgFramerate = 0;
};

ENGINE_REGISTER(FPSCounter);

}  // namespace rozized
