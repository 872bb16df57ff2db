/*
 * Enables a touch box while the avatar's state is Sit and disables it in every other state.
 */
#include "avatar/body/seated_touch_area.h"

#include "avatar/saving/savable_avatar.h"
#include "platform/physics/physics.h"

namespace rozized {

ENGINE_REGISTER(SeatedTouchArea);

void SeatedTouchArea::Describe(engine::Type<SeatedTouchArea>& type) {
    type.Field("savableAvatar", &SeatedTouchArea::savableAvatar).Wire(engine::Wiring::Parents).Required();
    type.Field("area", &SeatedTouchArea::area).Wire(engine::Wiring::Self).Required();
}

void SeatedTouchArea::OnCreate() {
    AvatarStateController& states = savableAvatar->GetAvatarStateController();
    // The event tells only of later changes, so the state that the avatar already has is applied
    // here first.
    area->SetEnabled(states.State() == AvatarState::Sit);
    states.OnStateChanged.Add(this, [this](AvatarState state) { area->SetEnabled(state == AvatarState::Sit); });
}

}  // namespace rozized
