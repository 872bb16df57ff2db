/*
 * Runs a lever that can be pulled by a click while it is both active and ready. A pull clears
 * isReady, sends the lever to its initial position and then back to its target, where isReady is
 * set again.
 */
#include "stations/delivery/delivery_lever.h"

#include "foundation/motion/position_recorder.h"
#include "items/model/click_handler.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DeliveryLever);

void DeliveryLever::Describe(Type<DeliveryLever>& type) {
    using Self = DeliveryLever;
    type.Field("readyDuration", &Self::readyDuration);
    type.Field("activeVisualGO", &Self::activeVisualGO).Required();
    type.Field("disabledVisualGO", &Self::disabledVisualGO).Required();
    type.Field("clickHander", &Self::clickHander).Required().Wire(Wiring::Children);
    type.Field("posRecorder", &Self::posRecorder).Required();
    type.Method("IsActive", &Self::IsActive);
    type.Method("IsReady", &Self::IsReady);
}

void DeliveryLever::OnCreate() {
    clickHander->OnClick.Add(WhileEnabled(this), &DeliveryLever::OnClicked);
    RefreshVisual();
}

void DeliveryLever::OnStart() {
    posRecorder->SetAdjustDuration(false);
    // A duration of 0 is used for the first rise, while later ones take readyDuration.
    ReadySequence(0);
}

void DeliveryLever::ReadySequence(float duration) {
    // The callback checks its reference because the lever may be destroyed while the animation
    // runs.
    posRecorder->AnimateToTarget(duration, [self = Ref(this)] {
        if (!self) return;
        self->isReady = true;
        self->RefreshVisual();
    });
}

void DeliveryLever::SetActiveStatus(bool active) {
    isActive = active;
    RefreshVisual();
}

void DeliveryLever::RefreshVisual() {
    const bool on = isActive && isReady;
    activeVisualGO->SetActive(on);
    disabledVisualGO->SetActive(!on);
}

void DeliveryLever::OnClicked() {
    if (!isActive || !isReady) return;
    // Cleared before the event is raised, so a listener already sees the lever as not ready and a
    // second click is ignored.
    isReady = false;
    posRecorder->AnimateToInitial([self = Ref(this)] {
        if (self) self->ReadySequence(self->readyDuration);
    });
    RefreshVisual();
    OnLeverPull.Raise();
}

}  // namespace rozized
