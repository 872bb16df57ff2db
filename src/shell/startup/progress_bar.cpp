/*
 * Draws the current value as a fill and a percentage at each Step, and tells listeners about it
 * until the bar is full.
 */
#include "shell/startup/progress_bar.h"

#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"

namespace rozized {

ENGINE_REGISTER(ProgressBar);

void ProgressBar::Describe(engine::Type<ProgressBar>& type) {
    type.Field("m_fillImage", &ProgressBar::m_fillImage).Required().Wire(engine::Wiring::Self);
    type.Field("m_fillText", &ProgressBar::m_fillText).Required().Wire(engine::Wiring::Children);
}

void ProgressBar::Step() {
    if (m_isDone) {
        OnDoneEvent.Raise();
        OnDoneEvent.Clear();
        OnChangeEvent.Clear();
        return;
    }
    OnChangeEvent.Raise(std::trunc(m_value) * 100);
    m_fillImage->fillAmount = m_value;
    m_fillText->SetText(m_value > 1 ? " Done!" : fmt::format("{}%", static_cast<int>(m_value * 100)));
    // The done event waits for the next call, so the full bar is set before listeners act.
    m_isDone = m_value >= 1;
}

}  // namespace rozized
