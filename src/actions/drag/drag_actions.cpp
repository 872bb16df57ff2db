/*
 * Changes how an item looks, sounds or collides while it is dragged, and puts it back when it is
 * set down. The box sizes to return to are read from the collider before a drag alters it.
 * DragActionSlightRotation also delays part of its work until its turn is over, and holds that
 * work in afterTurn, so a new pick-up or put-down replaces what the last one left waiting.
 */
#include "actions/drag/drag_actions.h"

#include "actions/food/action_ingredient_provide_after_time.h"
#include "foundation/animation/animations_controller.h"
#include "foundation/sound/sound_manager.h"
#include "items/colliders/item_colliders.h"
#include "items/effects/item_visual_controller.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DragActionChangeBounds);
ENGINE_REGISTER(DragActionPlayParticles);
ENGINE_REGISTER(DragActionSlightRotation);
ENGINE_REGISTER(DragPlaySkeletalAnim);

void DragActionChangeBounds::Describe(Type<DragActionChangeBounds>& type) {
    type.Base<DragActionBase>();
    type.Field("boundsCollider", &DragActionChangeBounds::boundsCollider).Wire(Wiring::Nearby).Required();
    type.Field("rotatedScale", &DragActionChangeBounds::rotatedScale).Required();
    type.Field("rotatedOffset", &DragActionChangeBounds::rotatedOffset);
}

void DragActionChangeBounds::OnCreate() {
    DragActionBase::OnCreate();
    // Read once at creation, before any drag has put the rotated box in place, so that putting the
    // item down can restore the original one.
    initialScale = boundsCollider->GetBoxCollider().Size();
    initialOffset = boundsCollider->GetBoxCollider().Offset();
}

void DragActionChangeBounds::OnDraggingStarted() { boundsCollider->SetBox(rotatedScale, rotatedOffset); }

void DragActionChangeBounds::OnDraggingStopped() { boundsCollider->SetBox(initialScale, initialOffset); }

void DragActionPlayParticles::Describe(Type<DragActionPlayParticles>& type) {
    type.Base<DragActionBase>();
    type.Field("particles", &DragActionPlayParticles::particles).Wire(Wiring::Nearby).Required();
    type.Field("particlesAudioClip", &DragActionPlayParticles::particlesAudioClip);
}

void DragActionPlayParticles::PlayParticles() {
    particles->Play();
    if (particlesAudioClip == AudioClipName::None) return;
    // The id field holds one sound. A loop that is still playing must be stopped before its id is
    // overwritten, or StopParticles could no longer reach it.
    SoundManager::StopSound(audioSourceId);
    audioSourceId = SoundManager::PlaySoundSpatial(particlesAudioClip, GetEntity()).SetLoop().Id();
}

void DragActionPlayParticles::StopParticles() {
    particles->Stop();
    // Clears the stored id while stopping the sound, so a later call does not name the old sound
    // again.
    SoundManager::StopSound(std::exchange(audioSourceId, ""));
}

void DragActionSlightRotation::Describe(Type<DragActionSlightRotation>& type) {
    using Self = DragActionSlightRotation;
    type.Base<DragActionBase>();
    type.Field("particles", &Self::particles);
    type.Field("ingredientProvide", &Self::ingredientProvide);
    type.Field("boundsCol", &Self::boundsCol).Wire(Wiring::Nearby).Required();
    type.Field("visualController", &Self::visualController).Wire(Wiring::Nearby).Required();
    type.Field("targetPos", &Self::targetPos);
    type.Field("targetRot", &Self::targetRot);
    type.Field("boundsColSet", &Self::boundsColSet);
    type.Field("boundsTargetOffset", &Self::boundsTargetOffset);
    type.Field("boundsTargetSize", &Self::boundsTargetSize);
}

void DragActionSlightRotation::OnStart() {
    // The particles take the colour of what is poured. Both references are optional, and without
    // either the particles keep their own colour.
    if (particles && ingredientProvide) particles->SetStartColor(ingredientProvide->Ingredient().Color);
}

void DragActionSlightRotation::OnDraggingStarted() {
    visualController->SetLocalPosition(targetPos, ROTATION_DURATION);
    visualController->SetLocalRotation(targetRot, ROTATION_DURATION);
    // The exchange returns false only on the first drag, so the default box is read once, before
    // the target box has ever been set. Reading it again later could take the target box for the
    // default.
    if (!std::exchange(defaultBoundsCached, true)) {
        boundsDefaultSize = boundsCol->GetBoxCollider().Size();
        boundsDefaultOffset = boundsCol->GetBoxCollider().Offset();
    }
    // A stop may still be waiting from the last put-down. Left alone, it would end the particles
    // of this new drag.
    afterTurn.Cancel();
    // The particles and the target box wait for the end of the turn, so that they match the tilted
    // picture.
    afterTurn = Tween::Delay(this, ROTATION_DURATION, [this] {
        PlayParticles();
        if (boundsColSet) boundsCol->SetBox(boundsTargetSize, boundsTargetOffset);
    });
}

void DragActionSlightRotation::OnDraggingStopped() {
    visualController->SetLocalPosition(Vec2(0), ROTATION_DURATION);
    visualController->SetLocalRotation(Vec3(0), ROTATION_DURATION);
    // The default box returns at once, without waiting for the turn back. The flag guards against
    // a stop before any drag, when no default has been read.
    if (boundsColSet && defaultBoundsCached) boundsCol->SetBox(boundsDefaultSize, boundsDefaultOffset);
    // Cancelled even when there are no particles, because the waiting step may also set the target
    // box. An item put down before its turn has ended therefore never starts to pour and keeps its
    // default box.
    afterTurn.Cancel();
    if (particles) afterTurn = Tween::Delay(this, ROTATION_DURATION, [this] { StopParticles(); });
}

void DragActionSlightRotation::PlayParticles() {
    if (particles) particles->Play();
}

void DragActionSlightRotation::StopParticles() {
    if (particles) particles->Stop();
}

void DragPlaySkeletalAnim::Describe(Type<DragPlaySkeletalAnim>& type) {
    type.Base<DragActionBase>();
    type.Field("animationsController", &DragPlaySkeletalAnim::animationsController).Wire(Wiring::Nearby).Required();
    type.Field("placedAnim", &DragPlaySkeletalAnim::placedAnim).Required();
    type.Field("dragAnim", &DragPlaySkeletalAnim::dragAnim).Required();
}

void DragPlaySkeletalAnim::PlayAnimation() {
    // The check on the name keeps a repeated call from starting the running clip over. Only the
    // drag clip is told to loop here.
    if (animationsController->GetAnimationName() != dragAnim) animationsController->SetAnimation(dragAnim).SetLoop();
}

void DragPlaySkeletalAnim::StopAnimation() {
    if (animationsController->GetAnimationName() != placedAnim) animationsController->SetAnimation(placedAnim);
}

}  // namespace rozized
