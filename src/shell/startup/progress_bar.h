#pragma once

#include "platform/engine.h"

namespace engine {
class UiImage;
class UiLabel;
}  // namespace engine

namespace rozized {

class ProgressBar : public engine::Component {
public:
    static void Describe(engine::Type<ProgressBar>& type);

    /// 1 is full.
    float Value() const { return m_value; }
    void SetValue(float value) { m_value = value; }
    /// Shows the value; this happens by itself in each frame.
    void Step();

    /// In each frame until the bar is full: 0, and at last 100.
    engine::Event<float> OnChangeEvent;
    /// Once, in the frame after the bar has filled.
    engine::Event<> OnDoneEvent;

private:
    void OnUpdate() override { Step(); }

    engine::Ref<engine::UiImage> m_fillImage;
    engine::Ref<engine::UiLabel> m_fillText;
    float m_value = 0;
    bool m_isDone = false;
};

}  // namespace rozized
