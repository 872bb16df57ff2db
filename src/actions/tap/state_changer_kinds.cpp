/*
 * Gives numbered states a visible form: an animation, one object out of several, particles with a
 * looping sound, a rotation, or a randomly drawn object. The first four build on
 * ClickActionStateChanger and do their work in ExecuteStateChangeActions, so a tap, a load and the
 * start share one path. Those with a list look up their entry by state through EntryFor and must
 * cope with null. The random toggle switches its objects itself and accepts a loaded state only
 * once.
 */
#include "actions/tap/state_changer_kinds.h"

#include "foundation/animation/animations_controller.h"
#include "foundation/sound/sound_manager.h"
#include "items/colliders/item_colliders.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

using namespace engine;

namespace {

template <class Entry>
const Entry* EntryFor(const std::vector<Entry>& entries, int state) {
    // Three entries serve states 0 to 2; -1 or 3 gives null. As the changer's last state is
    // statesCount itself, a full list needs statesCount + 1 entries.
    return state >= 0 && state < std::ssize(entries) ? &entries[state] : nullptr;
}

}  // namespace

ENGINE_REGISTER(ClickActionAnimationChanger);
ENGINE_REGISTER(ClickActionObjectChanger);
ENGINE_REGISTER(ClickActionParticleStateChanger);
ENGINE_REGISTER(ClickActionRotateStateChanger);
ENGINE_REGISTER(ClickActionRandomStateToggle);

void StateBounds::Describe(Type<StateBounds>& type) {
    type.Field("changeCollider", &StateBounds::changeCollider);
    type.Field("colliderOffset", &StateBounds::colliderOffset);
    type.Field("colliderSize", &StateBounds::colliderSize);
}

void StateBounds::ApplyTo(BoundsCollider* bounds) const {
    // A state without the flag keeps the box of an earlier state, and a missing collider is
    // allowed.
    if (changeCollider && bounds) bounds->SetBox(colliderSize, colliderOffset);
}

void ClickActionAnimationChanger::ChangeInfo::Describe(Type<ChangeInfo>& type) {
    type.Field("AnimName", &ChangeInfo::AnimName);
    type.Field("Loop", &ChangeInfo::Loop);
    type.Shorthand("AnimName");
}

void ClickActionAnimationChanger::Describe(Type<ClickActionAnimationChanger>& type) {
    type.Base<ClickActionStateChanger>();
    type.Field("animController", &ClickActionAnimationChanger::animController).Wire(Wiring::Nearby).Required();
    type.Field("objectStates", &ClickActionAnimationChanger::objectStates).Required();
}

void ClickActionAnimationChanger::ExecuteStateChangeActions(bool playerClicked) {
    // The base raises OnClickStateChanged first, so listeners hear of the state before the
    // animation changes.
    ClickActionStateChanger::ExecuteStateChangeActions(playerClicked);
    const ChangeInfo* entry = EntryFor(objectStates, currentState);
    // A state without an entry and an entry without a name both clear the animation, so nothing
    // from the previous state plays on.
    if (!entry || entry->AnimName.empty()) return animController->SetEmptyAnimation();
    animController->SetAnimation(entry->AnimName).SetLoop(entry->Loop);
}

void ClickActionObjectChanger::ChangeInfo::Describe(Type<ChangeInfo>& type) {
    type.Base<StateBounds>();
    type.Field("go", &ChangeInfo::go);
    type.Shorthand("go");
}

void ClickActionObjectChanger::Describe(Type<ClickActionObjectChanger>& type) {
    type.Base<ClickActionStateChanger>();
    type.Field("objectStates", &ClickActionObjectChanger::objectStates).Required();
    type.Field("boundsCollider", &ClickActionObjectChanger::boundsCollider).Wire(Wiring::Nearby);
    type.Field("optionalBounds", &ClickActionObjectChanger::optionalBounds);
}

void ClickActionObjectChanger::ExecuteStateChangeActions(bool playerClicked) {
    ClickActionStateChanger::ExecuteStateChangeActions(playerClicked);
    const ChangeInfo* shown = EntryFor(objectStates, currentState);
    for (const ChangeInfo& entry : objectStates) {
        // Entities are compared, not positions, so that states may share one. With A, A, B and
        // state 0, comparing positions would switch A on and then off again; this way A stays on
        // and only B is hidden.
        if (entry.go) entry.go->SetActive(shown && entry.go == shown->go);
    }
    // Beyond the list every object is now hidden, while the colliders keep their boxes.
    if (!shown) return;
    shown->ApplyTo(boundsCollider);
    for (BoundsCollider* bounds : optionalBounds) shown->ApplyTo(bounds);
}

void ClickActionParticleStateChanger::Describe(Type<ClickActionParticleStateChanger>& type) {
    type.Base<ClickActionStateChanger>();
    type.Field("particles", &ClickActionParticleStateChanger::particles).Wire(Wiring::Nearby);
    type.Field("particlesAudioClip", &ClickActionParticleStateChanger::particlesAudioClip);
}

void ClickActionParticleStateChanger::ExecuteStateChangeActions(bool) {
    // Only the step between zero and non-zero matters: going from state 1 to 2 finds isPlaying
    // already true and returns, so particles and sound do not restart.
    if (!particles || isPlaying == (currentState != 0)) return;
    isPlaying = !isPlaying;
    if (!isPlaying) {
        particles->Stop();
        return SoundManager::StopSound(sound.Id(), 0.5f);
    }
    particles->Play();
    if (particlesAudioClip == AudioClipName::None) return;
    sound = SoundManager::PlaySoundSpatial(particlesAudioClip, GetEntity());
    // The loop lasts until state 0 stops it, which is why the sound is kept in a field.
    sound.SetLoop(true);
}

void ClickActionRotateStateChanger::ChangeInfo::Describe(Type<ChangeInfo>& type) {
    type.Base<StateBounds>();
    type.Field("rotation", &ChangeInfo::rotation);
    type.Shorthand("rotation");
}

void ClickActionRotateStateChanger::Describe(Type<ClickActionRotateStateChanger>& type) {
    using Self = ClickActionRotateStateChanger;
    type.Base<ClickActionStateChanger>();
    type.Field("objectToRotate", &Self::objectToRotate).Required();
    type.Field("objectStates", &Self::objectStates).Required();
    type.Field("boundsCollider", &Self::boundsCollider).Wire(Wiring::Nearby);
    type.Field("rotationDuration", &Self::rotationDuration);
}

void ClickActionRotateStateChanger::ExecuteStateChangeActions(bool playerClicked) {
    ClickActionStateChanger::ExecuteStateChangeActions(playerClicked);
    const ChangeInfo* entry = EntryFor(objectStates, currentState);
    if (!entry) return;
    // A turn still under way would fight the new rotation. A state without an entry returns
    // earlier and lets it finish.
    turn.Cancel();
    // Only a tap is animated; after a load or at the start the object takes its rotation at once.
    if (playerClicked) {
        turn = Tween::RotateLocal(*objectToRotate, entry->rotation, rotationDuration);
    } else {
        objectToRotate->SetLocalEulerAngles(entry->rotation);
    }
    // The collider changes immediately, without waiting for the turn to end.
    entry->ApplyTo(boundsCollider);
}

void ClickActionRandomStateToggle::Describe(Type<ClickActionRandomStateToggle>& type) {
    type.Field("objectStates", &ClickActionRandomStateToggle::objectStates).Required();
    type.Shorthand("objectStates");
}

void ClickActionRandomStateToggle::ExecuteClickAction() {
    // Taps alternate between 0 and a draw: any other state goes back to 0, and the draw starts at
    // 1 so that a tap from 0 always moves on.
    SetClickState(currentState != 0 ? 0 : Random::Range(1, static_cast<int>(objectStates.size())));
}

void ClickActionRandomStateToggle::SetClickState(int newState) {
    currentState = newState;
    // Empty entries still count: with A, null, C, state 2 shows C and state 1 shows nothing.
    for (int index = 0; Entity * object : objectStates) {
        if (object) object->SetActive(index == newState);
        ++index;
    }
}

void ClickActionRandomStateToggle::ExecuteRandomState() {
    // The reset has to come first, because ExecuteClickAction draws a state only when currentState
    // is 0.
    ResetStates();
    ExecuteClickAction();
}

void ClickActionRandomStateToggle::OnStateLoaded(int loadedState) {
    // Only the first loaded state is applied; the flag makes later ones do nothing.
    if (!std::exchange(isInitialized, true)) SetClickState(loadedState);
}

void ClickActionRandomStateToggle::LoadComponentDataFromJSON(const std::string& json) {
    // Without a readable record isInitialized stays as it is, so a later load can still be
    // applied.
    if (const auto record = ReadSavedState<StateSaveData>(json)) OnStateLoaded(record->stateIndex);
}

}  // namespace rozized
