/*
 * Lets items animate an avatar, set off particles on it, or hand over a list of animations while
 * the two touch. Each effect needs two actions that look for each other by type, one on either
 * side. For animations the item's side is the active one and keeps a list of the receivers it has
 * started. For particles the receiving side is active and reads the name from the item. Starting
 * and stopping both look the partner up again, so an item that lacks it is passed over.
 */
#include "actions/animation/avatar_animation_actions.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/body/avatar_particles_controller.h"
#include "foundation/helpers/collection_extensions.h"
#include "foundation/logging/log.h"
#include "items/avatars/animation_set.h"
#include "items/model/item_base.h"

namespace rozized {

using engine::Wiring;
using OnDragReceive = ActionPlayCharacterItemAnimationOnDragReceive;

ENGINE_REGISTER(ActionPlayCharacterItemAnimationOnDragReceive);

void OnDragReceive::Describe(engine::Type<OnDragReceive>& type) {
    type.Base<PassiveAction>();
    type.Field("animationController", &OnDragReceive::animationController).Wire(Wiring::Nearby).Required();
}

bool OnDragReceive::CanInteractWith(ItemBase& item) {
    // The avatar's state is tested here, on the receiving side, because the item's own check looks
    // for nothing but this receiver. An avatar in the CheckoutConveyer state takes no animation
    // from items.
    return !item.IsAvatar() && animationController->GetAvatarState() != AvatarState::CheckoutConveyer &&
           item.HasActionOfType<ActionPlayCharacterAnimation>();
}

void OnDragReceive::PlayAnimation(AnimationData& data) { animationController->PlayAnimation(&data, false, true); }

void OnDragReceive::StopAnimation(AnimationData& data) { animationController->StopAnimation(data); }

ENGINE_REGISTER(ActionPlayCharacterAnimation);

void ActionPlayCharacterAnimation::Describe(engine::Type<ActionPlayCharacterAnimation>& type) {
    type.Base<ActionBase>();
    type.Field("animationData", &ActionPlayCharacterAnimation::animationData).Required();
}

bool ActionPlayCharacterAnimation::CanInteractWith(ItemBase& item) { return item.HasActionOfType<OnDragReceive>(); }

void ActionPlayCharacterAnimation::StartAction(ItemBase& item) {
    auto* receiver = item.GetActionOfType<OnDragReceive>();
    // Asks the receiver as well, since CanInteractWith above does not look at the avatar's state.
    // A refusal leaves no entry in the list, and StopAction relies on that.
    if (!receiver || !receiver->CanInteractWith(*selfItem)) return;
    animated.emplace_back(receiver);
    receiver->PlayAnimation(*animationData);
}

void ActionPlayCharacterAnimation::StopAction(ItemBase& item) {
    auto* receiver = item.GetActionOfType<OnDragReceive>();
    // Stops the animation only where this action started it. An avatar that refused at the start
    // has no entry, so an animation that it plays for another reason goes on. The erase removes
    // equal entries together, so one stop also settles a repeated start.
    if (receiver && std::erase(animated, receiver) > 0) receiver->StopAnimation(*animationData);
}

ENGINE_REGISTER(ActionPlayCharacterParticle);

void ActionPlayCharacterParticle::Describe(engine::Type<ActionPlayCharacterParticle>& type) {
    type.Base<PassiveAction>();
    type.Field("particleAnimationName", &ActionPlayCharacterParticle::particleAnimationName).Required();
}

ENGINE_REGISTER(ActionCharacterParticleReceive);

void ActionCharacterParticleReceive::Describe(engine::Type<ActionCharacterParticleReceive>& type) {
    type.Base<ActionBase>();
    type.Field("avatarParticlesController", &ActionCharacterParticleReceive::avatarParticlesController)
        .Wire(Wiring::Nearby)
        .Required();
}

bool ActionCharacterParticleReceive::CanInteractWith(ItemBase& item) {
    // The item must have a current state controller besides the particle action. StartAction does
    // not test this again.
    return !item.IsAvatar() && item.CurrentStateController() && item.HasActionOfType<ActionPlayCharacterParticle>();
}

void ActionCharacterParticleReceive::StartAction(ItemBase& item) {
    if (const auto* cause = item.GetActionOfType<ActionPlayCharacterParticle>()) {
        avatarParticlesController->PlayParticle(cause->ParticleAnimationName());
    }
}

// Nothing is remembered from the start: the name is read from the item anew. Start and stop match
// because both take it from the same action.
void ActionCharacterParticleReceive::StopAction(ItemBase& item) {
    if (const auto* cause = item.GetActionOfType<ActionPlayCharacterParticle>()) {
        avatarParticlesController->StopParticle(cause->ParticleAnimationName());
    }
}

ENGINE_REGISTER(ActionReceiveAnimationsBase);

void ActionReceiveAnimationsBase::ReceiveAnimation(const std::vector<engine::Ref<AnimationData>>& animations) {
    Log::Message(fmt::format("Received {} animations!", animations.size()));
}

ENGINE_REGISTER(ActionProvideAnimationsBase);

void ActionProvideAnimationsBase::Describe(engine::Type<ActionProvideAnimationsBase>& type) {
    type.Base<ActionBase>();
    type.Field("allowOnlyByType", &ActionProvideAnimationsBase::allowOnlyByType);
    type.Field("allowTypes", &ActionProvideAnimationsBase::allowTypes);
    type.Field("animationSets", &ActionProvideAnimationsBase::animationSets);
    type.Field("specificInteractionAnimations", &ActionProvideAnimationsBase::specificInteractionAnimations);
}

bool ActionProvideAnimationsBase::CanInteractWith(ItemBase& item) {
    // The type list matters only when allowOnlyByType is set. With the flag set and the list
    // empty, no item is accepted; with the flag off, any item with a receiver is.
    return item.HasActionOfType<ActionReceiveAnimationsBase>() &&
           (!allowOnlyByType || CollectionExtensions::Contains(allowTypes, item.GetItemType()));
}

void ActionProvideAnimationsBase::StartAction(ItemBase& item) {
    // Works on a copy, so that appending the sets does not make the configured list longer at each
    // contact. The specific animations come first, then the sets in their listed order: 3 specific
    // ones and sets of 2 and 4 give 9 entries, with duplicates kept.
    std::vector<engine::Ref<AnimationData>> all = specificInteractionAnimations;
    for (const AnimationSet* set : animationSets) all.insert(all.end(), set->Animations.begin(), set->Animations.end());
    if (auto* receiver = item.GetActionOfType<ActionReceiveAnimationsBase>()) receiver->ReceiveAnimation(all);
}

}  // namespace rozized
