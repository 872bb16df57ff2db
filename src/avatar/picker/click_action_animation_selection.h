#pragma once

#include "items/model/click_action_base.h"

namespace rozized {

class AnimationSelectControllerUI;

/// A tap on an avatar opens or closes its picker, and a press elsewhere closes it. Only one is open at a time.
class ClickActionAnimationSelection : public ClickActionBase {
public:
    static void Describe(engine::Type<ClickActionAnimationSelection>& type);

    /// The one that was opened last, whether it is still open or not; null before the first.
    static AnimationSelectControllerUI* ActiveAnimationSelectionUI() { return activeSelection; }
    static void TryCloseAnimationSelection() { TryCloseAnimationSelection(activeSelection); }
    static void TryCloseAnimationSelection(AnimationSelectControllerUI* selection);

    void ExecuteClickAction() override;
    void CancelClickAction() override { TryCloseAnimationSelection(animationSelection); }
    void OpenAnimationSelection();

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsClickOnAnimationSelection() const;

    static inline engine::Ref<AnimationSelectControllerUI> activeSelection;
    engine::Ref<AnimationSelectControllerUI> animationSelection;
};

}  // namespace rozized
