/*
 * Shows whether the music is on through a looping animation and particle emitters, and lets loose
 * items register with the music controller while they exist. Taps go out as OnClickAction; the
 * look changes only when SetAnimState is called, so the controller's switch decides it and not the
 * tap itself.
 */
#include "stations/music/click_action_toggle_music.h"

#include "foundation/animation/animations_controller.h"
#include "platform/particles/particle_emitter.h"
#include "stations/music/music_objects_controller.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ClickActionToggleMusic);
ENGINE_REGISTER(ClickActionToggleMusicDraggable);

void ClickActionToggleMusic::Describe(Type<ClickActionToggleMusic>& type) {
    using Self = ClickActionToggleMusic;
    type.Field("hasSkeletalAnimation", &Self::hasSkeletalAnimation);
    type.Field("animationsController", &Self::animationsController).Wire(Wiring::Nearby);
    type.Field("particles", &Self::particles);
    type.Field("onAnimationName", &Self::onAnimationName);
    type.Field("offAnimationName", &Self::offAnimationName);
}

void ClickActionToggleMusic::SetAnimState(bool state) {
    // The animations controller is touched only when hasSkeletalAnimation is set; the emitters
    // follow the state either way.
    if (hasSkeletalAnimation) animationsController->SetAnimation(state ? onAnimationName : offAnimationName).SetLoop();
    for (const auto& emitter : particles) state ? emitter->Play() : emitter->Stop();
}

void ClickActionToggleMusicDraggable::OnStart() {
    // There may be no controller instance, in which case the item is not registered.
    if (MusicObjectsController* music = MusicObjectsController::Instance()) music->AddDraggableMusicObject(*this);
}

void ClickActionToggleMusicDraggable::OnDestroy() {
    if (MusicObjectsController* music = MusicObjectsController::Instance()) music->RemoveDraggableMusicObject(*this);
}

}  // namespace rozized
