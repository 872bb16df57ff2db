/*
 * Tracks what an avatar holds in its two hands, which animations those things offer, and what must
 * happen when they come and go. Events of the two hand containers lead to OnItemPlaced and
 * OnItemRemoved, which update the pet, the two-handed flag, the skins and the running item
 * animation. Dropping goes through RemoveItemFromHand, which does its own upkeep and looks for a
 * spot beside the avatar. Worn styling items have no place in the hands; their animations sit in a
 * map by item id, which is pruned whenever the outfit reports a refresh. The idle stance is worked
 * out anew on every update from which hands are filled.
 */
#include "avatar/hands/avatar_items_controller.h"

#include "avatar/body/avatar_placeholder.h"
#include "avatar/body/avatar_state_controller.h"
#include "avatar/body/outfit.h"
#include "avatar/hands/avatar_parts.h"
#include "avatar/hands/hand_placement.h"
#include "avatar/hands/hand_placement_sorting_order_controller.h"
#include "avatar/hands/held_items.h"
#include "avatar/hands/items_animations_conditions.h"
#include "items/avatars/animation_settings.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/rotation/action_match_avatar_direction.h"
#include "items/saving/savable_item.h"
#include "platform/skeleton/bone_anchor.h"

namespace rozized {
namespace {

constexpr float kFitDuration = 0.1f;

bool Offers(const ItemBase& item, AnimationName name) { return FindAnimation(item.InteractionAnimations(), name); }

// Compares enum values, so it relies on the full bubble gum names standing together in
// AnimationName, with blue first and red last. A name inserted between them would count as one
// too.
bool IsFullBubbleGum(AnimationName name) {
    return name >= AnimationName::ItemBubbleGumBlueFull && name <= AnimationName::ItemBubbleGumRedFull;
}

// The first item that offers the animation decides for the whole hand. A hand where none offers it
// counts as incorrect, which makes TryMoveItemToCorrectHand swap.
bool IsItemInCorrectHand(const ItemsContainer& hand, AnimationName name) {
    for (ItemBase* item : hand.GetItemsCopy()) {
        if (Offers(*item, name)) return ItemsAnimationsConditions::IsItemInCorrectHandConditions(name, *item);
    }
    return false;
}

}  // namespace

void HandComponents::Describe(engine::Type<HandComponents>& type) {
    type.Field("hand", &HandComponents::hand).Required();
    type.Field("sortingOrderController", &HandComponents::sortingOrderController).Required();
    type.Field("handPlacement", &HandComponents::handPlacement).Required();
    type.Field("handContainer", &HandComponents::handContainer).Required();
    type.Field("boneFollower", &HandComponents::boneFollower).Required();
}

ENGINE_REGISTER(AvatarItemsController);

void AvatarItemsController::Describe(engine::Type<AvatarItemsController>& type) {
    using enum engine::Wiring;
    type.Field("attachmentsHandler", &AvatarItemsController::attachmentsHandler).Wire(Nearby).Required();
    type.Field("animationController", &AvatarItemsController::animationController).Wire(Nearby).Required();
    type.Field("avatarPlaceholder", &AvatarItemsController::avatarPlaceholder).Wire(Nearby).Required();
    type.Field("handComponents", &AvatarItemsController::handComponents);
    type.Field("defaultItemSkinName", &AvatarItemsController::defaultItemSkinName).Required();
    type.Field("idleAnimations", &AvatarItemsController::idleAnimations);
}

// LeftHand and RightHand read entries 0 and 1, and OnUpdate reads idle entries 0 to 3, all through
// at(), which throws if an entry is missing.
void AvatarItemsController::OnValidate(engine::Problems& problems) {
    if (handComponents.size() != 2) problems.Report("An avatar needs two handComponents: left, then right");
    if (idleAnimations.size() != 4) problems.Report("An avatar needs four idleAnimations");
}

void AvatarItemsController::OnCreate() {
    for (const HandComponents& hand : handComponents) {
        // The handler keeps a reference to the element of handComponents, so that vector must not
        // grow, shrink or be reassigned once the handlers are added.
        hand.handContainer->OnItemPlaced.Add(this, [this, &hand](ItemBase& item) { OnItemPlaced(item, hand); });
        hand.handContainer->OnItemRemoved.Add(this, &AvatarItemsController::OnItemRemoved);
    }
    attachmentsHandler->OnRefreshed.Add(this, &AvatarItemsController::ForgetUnwornStylingItems);
}

// Items also leave the hands without any event, so the stance is chosen by looking.
void AvatarItemsController::OnUpdate() {
    // Left adds 1 and right adds 2, giving the index into idleAnimations: only the right hand
    // filled gives 2, both filled give 3.
    const int stance = (LeftHandContainer().HasItemsInside() ? 1 : 0) + (RightHandContainer().HasItemsInside() ? 2 : 0);
    const AnimationData* idle = idleAnimations.at(stance);
    // Stores the new stance and compares the old one in a single step, so the animation is
    // requested when the stance changes and not on every update.
    if (std::exchange(shownIdle, idle) == idle) return;
    animationController->TrySetAnimation(idle->TrackName, idle->MainAnimationName + IHandsAnimations::ANIM_FULL_PREFIX,
                                         true);
}

std::vector<ItemBase*> AvatarItemsController::GetHeldItems() const {
    std::vector<ItemBase*> held = LeftHandContainer().GetItemsCopy();
    for (ItemBase* item : RightHandContainer().GetItemsCopy()) held.push_back(item);
    return held;
}

// Passes over things that are not draggable or are already being destroyed, so a hand can have
// items inside and still yield null here.
ItemDraggable* AvatarItemsController::GetItemFromHand(AnimatedBodyPart bodyPart) const {
    for (const auto& item : Hand(bodyPart).handContainer->GetItems()) {
        auto* draggable = item.As<ItemDraggable>();
        if (draggable && !draggable->IsBeingDestroyed()) return draggable;
    }
    return nullptr;
}

bool AvatarItemsController::IsItemInHandHasAnimations(AnimatedBodyPart bodyPart) const {
    const ItemBase* item = GetItemFromHand(bodyPart);
    return item && !item->InteractionAnimations().empty();
}

ItemBase* AvatarItemsController::GetActiveItem(AnimationName animationName) const {
    for (ItemBase* item : GetHeldItems()) {
        if (Offers(*item, animationName)) return item;
    }
    return nullptr;
}

// The test is a pointer to a member function, which lets the header's template pass
// HasSettingOfType for any setting while the loop stays in this file.
AnimationData* AvatarItemsController::FindAnimationOf(ItemBase& item, bool (AnimationData::*test)() const) {
    for (AnimationData* data : item.InteractionAnimations()) {
        if ((data->*test)()) return data;
    }
    return nullptr;
}

AnimationList AvatarItemsController::GetAvailableAnimationsFromItem(
    ItemBase& item, bool removeHiddenAnimations, const AvatarStateController* stateController) const {
    if (item.IsBeingDestroyed()) return {};
    const auto isHidden = [&](const AnimationData& data) {
        // The avatar's state counts only if a controller is passed; with null, animations that
        // clash with the state are not filtered out.
        return !data.CanBeShownInSelection() || data.HasSettingOfType<AnimationSettingIsStylingItemAnimation>() ||
               (stateController && data.IsIncompatibleWith(stateController->State()));
    };
    const std::vector<ItemBase*> held = GetHeldItems();
    AnimationList offered;
    for (AnimationData* data : item.InteractionAnimations()) {
        if (removeHiddenAnimations && isHidden(*data)) continue;
        // Gets everything in both hands, since an animation may depend on more than the item that
        // offers it.
        if (data->IsAnimationAvailable(held, item)) offered.push_back(data);
    }
    return offered;
}

AnimationList AvatarItemsController::GetAvailableItemsAnimations() const {
    AnimationList offered;
    const auto addNew = [&](const AnimationList& animations) {
        for (AnimationData* data : animations) {
            // The first animation with a given name wins, in the order left hand, right hand,
            // placement. The visibility test matters for the placement animations, which have not
            // been through the hidden filter.
            if (data->CanBeShownInSelection() && !FindAnimation(offered, data->AnimationName)) offered.push_back(data);
        }
    };
    for (ItemBase* item : GetHeldItems()) addNew(GetAvailableAnimationsFromItem(*item, true));
    addNew(placementAnimationData);
    // Styling animations are appended as they are, without the visibility or duplicate test.
    for (AnimationData* data : GetStylingItemsAnimations()) offered.push_back(data);
    return offered;
}

void AvatarItemsController::AddItemToHand(ItemDraggable& item, AnimatedBodyPart hand) {
    // For a body part that is not an arm the item joins no hand. The check is needed because
    // Hand() would answer with the right one.
    if (IsArm(hand)) Hand(hand).handContainer->AddItem(item);
    FixItemPositionInHand(&item);
}

ItemDraggable& AvatarItemsController::InstantiateItemInHand(const engine::Template<ItemDraggable>& source,
                                                            AnimatedBodyPart hand) {
    ItemDraggable& item = source.Instantiate();
    // The new instance gives up the item ID in its record before it enters the hand.
    if (SavableItem* record = item.GetSavableItem()) record->TryResetItemIDToNull();
    AddItemToHand(item, hand);
    return item;
}

void AvatarItemsController::FixItemPositionInHand(ItemBase* item) {
    if (const auto* draggable = dynamic_cast<ItemDraggable*>(item)) {
        FixItemPositionInHand(item, draggable->handPlacementPivot);
    }
}

void AvatarItemsController::FixItemPositionInHand(ItemBase* item, HandPlacementPivot pivot) {
    auto* draggable = dynamic_cast<ItemDraggable*>(item);
    // An item being dragged keeps the position the drag gives it, and one outside a container has
    // no parent to take an offset from.
    if (!draggable || draggable->IsDragging() || !draggable->IsInsideContainer()) return;
    auto* hand = draggable->GetParentContainer()->GetComponent<HandPlacement>();
    if (!hand) return;
    engine::Entity& object = draggable->GetEntity();
    // Only x and y come from the hand; z is kept, so fitting does not change the item's depth.
    object.SetLocalPosition({hand->GetItemOffset(*draggable, pivot), object.LocalPosition().z});
    draggable->UpdateLastValidPosition();
}

void AvatarItemsController::OnItemPlaced(ItemBase& item, const HandComponents& hand) {
    if (item.GetItemType() == ItemType::Pet) pet = &item;
    if (FindAnimationWithSetting<AnimationSettingHoldWithBothHands>(item)) holdingItemWithTwoHands = true;
    attachmentsHandler->AddItemSkin(defaultItemSkinName, true);
    if (!item.HasActionOfType<ActionMatchAvatarDirection>()) {
        // The fit is repeated while the tween runs, for 0.1 seconds, rather than done once. Items
        // that match the avatar's direction by their own action are left out.
        engine::Tween::Run(item, kFitDuration, [&item](float) { FixItemPositionInHand(&item); });
    }
    hand.handPlacement->FixItemScale(item);
    if (GetEntity().IsActive()) Start(StraightenNextFrame(&item));
}

// Takes a Ref and not a plain reference, because the item may be destroyed during the frame of
// waiting; the check after the wait then skips it.
engine::Routine AvatarItemsController::StraightenNextFrame(engine::Ref<ItemBase> item) {
    co_await engine::NextFrame();
    if (item) item->ResetRotation();
}

void AvatarItemsController::TryMoveItemToCorrectHand(AnimationData& data) {
    const AnimationName name = data.AnimationName;
    // The two pet animations accept either hand, so the pet is never swapped for them.
    if (name == AnimationName::PetHold || name == AnimationName::PetPetting) return;
    const AnimatedBodyPart part = data.AnimatedBodyPart;
    // An animation that is not tied to an arm goes straight to the swap, without asking which hand
    // holds the item.
    if (!IsArm(part) || !IsItemInCorrectHand(*Hand(part).handContainer, name)) SwitchItemsHands(data);
}

void AvatarItemsController::SwitchItemsHands(AnimationData& data) {
    // Both hands are copied before anything moves. If the right hand were read after the first
    // move, the items just brought over from the left would be sent straight back.
    const std::vector<ItemBase*> left = LeftHandContainer().GetItemsCopy();
    const std::vector<ItemBase*> right = RightHandContainer().GetItemsCopy();
    MoveToHand(left, LeftHand(), RightHand());
    MoveToHand(right, RightHand(), LeftHand());
    TryCacheItem(data);
}

void AvatarItemsController::MoveToHand(const std::vector<ItemBase*>& items, const HandComponents& from,
                                       const HandComponents& to) {
    for (ItemBase* item : items) {
        from.handContainer->RemoveItemSilently(*item);
        // An item being destroyed is still taken out of its old hand but not put into the new one.
        if (item->IsBeingDestroyed()) continue;
        // The receiving hand is turned back to zero before the item joins it, so no leftover tilt
        // of the hand affects the fit.
        to.handContainer->GetEntity().SetEulerAngles({});
        to.handContainer->AddItem(*item);
        FixItemPositionInHand(item);
    }
}

void AvatarItemsController::TryCacheItem(AnimationData& data) {
    if (ItemBase* item = GetItemFromHand(data.AnimatedBodyPart))
        data.SetItemBase(item, animationController->AvatarId());
}

// Lets go of one item and places it near the avatar. Null, other kinds of items and those no
// longer alive are ignored. The running item animation is not stopped here; callers that want that
// use DropAndStopAnimation.
void AvatarItemsController::RemoveItemFromHand(ItemBase* item) {
    auto* draggable = dynamic_cast<ItemDraggable*>(item);
    if (!draggable || !draggable->IsAlive()) return;
    if (item->GetItemType() == ItemType::Pet && pet) {
        // Has to come before the pet is forgotten, as the idle animation is reached through that
        // reference.
        if (auto* seek = pet->GetActionOfType<IHeldPet>()) seek->PlayIdleAnimation();
        pet = nullptr;
    }
    TryStopItemSkeletalAnimation(*item);
    holdingItemWithTwoHands = false;

    // Both hands stay blocked while a spot is sought, so that the item does not end up back in one
    // of them. Anything added before the unblocking must not return early, or the hands would
    // remain blocked.
    for (const HandComponents& hand : handComponents) hand.handPlacement->SetBlockInteraction(true);
    if (ItemsContainer* container = item->GetParentContainer()) container->RemoveItemSilently(*item);
    const engine::Vec2 from = item->Position();
    const float facing = avatarPlaceholder->GetEntity().LocalScale().x;
    // The target lies ahead of the avatar and below the item. With an offset of 3 and an item at
    // (10, 5), a facing of 1 aims at (13, 2) and a facing of -1 at (7, 2).
    draggable->FindPlacementAtTargetPos(from, from + engine::Vec2(facing, -1) * DROP_OFFSET);
    for (const HandComponents& hand : handComponents) hand.handPlacement->SetBlockInteraction(false);
    animationController->GetCategoriesController().UpdateItemsSlots();
}

void AvatarItemsController::RemoveItemsFromHand(const std::vector<ItemBase*>& items) {
    for (ItemBase* item : items) {
        if (item->GetEntity().IsActiveSelf()) RemoveItemFromHand(item);
    }
}

void AvatarItemsController::RemoveItemsFromHand(AnimatedBodyPart bodyPart) {
    // Passes a copy of the contents, since each removal changes the container that is being
    // emptied.
    if (IsArm(bodyPart)) RemoveItemsFromHand(Hand(bodyPart).handContainer->GetItemsCopy());
}

void AvatarItemsController::DropHeldItems() {
    const AnimationData* playing = animationController->GetActiveAnimationData(TrackName::Item);
    // The item animation is stopped only if a held item offers it. One that has another source,
    // such as the avatar's seat, plays on while the hands are emptied.
    if (playing && GetActiveItem(playing->AnimationName)) return DropAndStopAnimation(GetHeldItems());
    RemoveAllHeldItems();
}

void AvatarItemsController::TryDropBigItem(const AnimationData& chosen) {
    const TrackName track = chosen.TrackName;
    // Animations on these tracks leave the hands as they are. Any other choice empties both hands
    // if a persistent animation is active and the chosen one does not persist on drag.
    if (track == TrackName::Emote || track == TrackName::Item || track == TrackName::Social) return;
    if (!chosen.PersistOnDrag() && animationController->GetPersistentAnimationData()) {
        DropAndStopAnimation(GetHeldItems());
    }
}

void AvatarItemsController::TryDropBigItems() {
    // GetHeldItems returns its own list, so dropping inside the loop does not disturb the
    // iteration.
    for (ItemBase* item : GetHeldItems()) {
        if (item->GetItemType() == ItemType::Pet || Offers(*item, AnimationName::ItemBigHold)) {
            DropAndStopAnimation({item});
        }
    }
}

// In this order: while the item is still held, stopping would only start its fallback animation.
void AvatarItemsController::DropAndStopAnimation(const std::vector<ItemBase*>& items) {
    RemoveItemsFromHand(items);
    animationController->StopAnimation(TrackName::Item, false, IHandsAnimations::ANIM_MIX_DURATION);
}

void AvatarItemsController::IgnoreRemovalOf(ItemBase& item) {
    // Clears out references to items that have since been destroyed, so the list does not grow
    // over time.
    std::erase(ignoreRemovedItems, nullptr);
    ignoreRemovedItems.emplace_back(&item);
}

void AvatarItemsController::OnItemRemovedSilently() {
    holdingItemWithTwoHands = false;
    attachmentsHandler->RemoveItemSkin(defaultItemSkinName, false);
    EnableBoneFollowers(true);
}

void AvatarItemsController::OnItemRemoved(ItemBase& item) {
    holdingItemWithTwoHands = false;
    if (item.GetItemType() == ItemType::Pet) {
        // The check is put off so that a pet passing from one hand to the other is still known: it
        // is forgotten only if neither hand holds it by then.
        engine::Tween::Delay(this, 0, [this] {
            if (std::ranges::count(GetHeldItems(), pet.Get()) == 0) pet = nullptr;
        });
    }
    // Erases every entry for the item, so two calls of IgnoreRemovalOf cover one removal and not
    // two. The two-handed flag and the pet have been dealt with by now; animation, skins and bone
    // followers are left alone.
    if (std::erase(ignoreRemovedItems, &item) > 0) return;
    if (!item.IsBeingDestroyed()) StopAnimationThatNeeds(item);
    RemoveAnimationSkins(item);
    item.GetEntity().SetEulerAngles({});
    animationController->GetCategoriesController().TryUpdateAnimationsSlotsOnItemRemoved(item);
    EnableBoneFollowers(true);
}

// Decides whether the item animation can go on without the removed item. Full bubble gum always
// goes on and toothpaste always stops. Any other animation is a candidate only if the removed item
// offers it or it is PetHold, and the check further down can still spare it.
void AvatarItemsController::StopAnimationThatNeeds(ItemBase& removed) {
    AnimationData* active = animationController->GetActiveAnimationData(TrackName::Item);
    if (!active || IsFullBubbleGum(active->AnimationName)) return;
    if (active->AnimationName != AnimationName::ItemToothpaste) {
        if (!Offers(removed, active->AnimationName) && active->AnimationName != AnimationName::PetHold) return;
        const auto sharesClips = [&](const ItemBase* item) {
            return std::ranges::any_of(item->InteractionAnimations(), [&](const auto& data) {
                return data->MainAnimationName == active->MainAnimationName;
            });
        };
        const AnimatedBodyPart part = active->AnimatedBodyPart;
        // An animation tied to an arm goes on while that hand still has something inside. One tied
        // to another part goes on if any held item has an animation with the same main clip, even
        // under a different animation name.
        if (IsArm(part) ? Hand(part).handContainer->HasItemsInside()
                        : std::ranges::any_of(GetHeldItems(), sharesClips)) {
            return;
        }
    }
    animationController->TryStopActiveAnimation(*active);
    animationController->GetCategoriesController().DisableAllIndicators(AnimationCategory::ItemRight);
}

void AvatarItemsController::RemoveAnimationSkins(ItemBase& removed) {
    // The default skin is shared by both hands, so it goes only when the last item has left.
    if (GetHeldItems().empty()) attachmentsHandler->RemoveItemSkin(defaultItemSkinName, false);
    for (const AnimationData* data : removed.InteractionAnimations()) {
        for (const std::string& skin : data->SkinNames) attachmentsHandler->RemoveItemSkin(skin, false);
    }
    attachmentsHandler->RefreshSkeleton();
}

void AvatarItemsController::AddStylingItemData(const std::string& itemId, const AnimationList& animations) {
    // One styling animation is enough for the whole list to be stored, the others included.
    // Without any, nothing is dropped or stored.
    if (std::ranges::none_of(animations, &AnimationData::HasSettingOfType<AnimationSettingIsStylingItemAnimation>))
        return;
    DropHeldItems();
    // Replaces what was stored for the same id, so putting an item on again does not double its
    // animations.
    stylingItemsAnimations[itemId] = animations;
}

void AvatarItemsController::RemoveStylingItemsWithAnimations() {
    // Walks over a copy, because RemoveStylingData takes entries out of the map during the loop.
    // The same holds for ForgetUnwornStylingItems.
    for (const auto& [itemId, animations] : engine::OrderedMap(stylingItemsAnimations)) {
        // The animations are forgotten only if the outfit did remove the item; otherwise they stay
        // on offer.
        if (attachmentsHandler->TryRemoveDraggableItem(itemId)) RemoveStylingData(itemId);
    }
}

void AvatarItemsController::ForgetUnwornStylingItems() {
    for (const auto& [itemId, animations] : engine::OrderedMap(stylingItemsAnimations)) {
        if (!attachmentsHandler->IsItemSelected(itemId)) RemoveStylingData(itemId);
    }
}

AnimationList AvatarItemsController::GetStylingItemsAnimations() const {
    AnimationList all;
    for (const auto& [itemId, animations] : stylingItemsAnimations) {
        all.insert(all.end(), animations.begin(), animations.end());
    }
    return all;
}

void AvatarItemsController::EnableBoneFollowers(bool enable) {
    for (const HandComponents& hand : handComponents) hand.boneFollower->SetEnabled(enable);
}

void AvatarItemsController::EnableRotationFollowing(bool enable) {
    for (const HandComponents& hand : handComponents) {
        hand.boneFollower->followRotation = enable;
        // The angle is cleared both ways: a follower that stops following would otherwise keep the
        // last rotation of its bone.
        hand.boneFollower->GetEntity().SetEulerAngles({});
    }
}

void AvatarItemsController::PlayPetHoldAnimation() {
    // Does nothing without a pet, or with one that has no IHeldPet action.
    if (auto* seek = pet ? pet->GetActionOfType<IHeldPet>() : nullptr) seek->PlayHoldAnimation();
}

void AvatarItemsController::TryStopItemSkeletalAnimation(ItemBase& item) {
    if (auto* animation = item.GetActionOfType<IDragAnimation>()) animation->StopAnimation();
}

}  // namespace rozized
