/*
 * Lays the avatars of the current page out as a centred row, and slides or spawns them into place
 * when one is dropped in, when one is dragged out or when a page opens. Which avatars stand there,
 * and in which order, is asked of the page controller each time; kept here are the middle of the
 * row, the slides and the ID of the avatar edited last. GetPlacePos and TryAlignAvatars both start
 * with InitAvailablePositions, because SlotX reads the middle that it computes. Opening a page
 * calls back into TryAlignAvatars, so a single drop can pass through both.
 */
#include "dressup/selection_bar/avatar_slot_placement.h"

#include "avatar/saving/savable_avatar.h"
#include "dressup/roster/avatar_roster.h"
#include "dressup/selection_bar/avatars_page_controller.h"
#include "foundation/pools/generic_object_pooler.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "platform/physics/collider.h"
#include "platform/skeleton/puppet.h"

namespace rozized {

ENGINE_REGISTER(AvatarSlotPlacement);

namespace {

constexpr engine::Vec3 kAppearEffectOffset{0, 4, 0};

void Loop(SavableAvatar& avatar, const std::string& clip) {
    // The clip takes over track 0; an avatar without a puppet below it is left as it is.
    if (auto* puppet = avatar.GetEntity().GetComponentInChildren<engine::Puppet>()) puppet->Tracks().Set(0, clip, true);
}

}  // namespace

void AvatarSlotPlacement::Describe(engine::Type<AvatarSlotPlacement>& type) {
    type.Base<PlacementInLine>();
    type.Field("placeSpot", &AvatarSlotPlacement::placeSpot).Wire(engine::Wiring::Self).Required();
    type.Field("pageController", &AvatarSlotPlacement::pageController).Wire(engine::Wiring::Nearby).Required();
    type.Field("appearParticlePool", &AvatarSlotPlacement::appearParticlePool).Wire(engine::Wiring::Nearby);
    type.Field("animationMoveLeft", &AvatarSlotPlacement::animationMoveLeft).Required();
    type.Field("animationMoveRight", &AvatarSlotPlacement::animationMoveRight).Required();
    type.Field("animationMoveLeftNew", &AvatarSlotPlacement::animationMoveLeftNew).Required();
    type.Field("animationMoveRightNew", &AvatarSlotPlacement::animationMoveRightNew).Required();
    type.Field("idleFull", &AvatarSlotPlacement::idleFull).Required();
}

bool AvatarSlotPlacement::CanInteractWith(ItemBase& item) {
    return item.IsAvatar() && PlacementInLine::CanInteractWith(item);
}

void AvatarSlotPlacement::InitAvailablePositions() {
    // Once only: a second run would deal the avatars into pages again. The selected ID has to be
    // read in here, before TryAlignAvatars clears the selection.
    if (middleX) return;
    lastEditedAvatarName = AvatarRoster::SelectedID();
    width = placeSpot->Size().x;
    // A spot 20 wide gives left -9, right 7 and a middle of -1. The arrows then stand at -8 and
    // 5.5, and the 13.5 between them has room for three avatars of width 4.
    const float left = -width / 2 + CONTAINER_LEFT_OFFSET;
    const float right = width / 2 - CONTAINER_RIGHT_OFFSET;
    middleX = (left + right) / 2;
    pageController->InitUI(left + 1, right - 1.5f);

    std::vector<SavableAvatar*> avatars;
    for (ItemBase* item : Container()->GetItemsCopy()) {
        if (auto* avatar = dynamic_cast<SavableAvatar*>(item->GetSavableItem())) avatars.push_back(avatar);
    }
    pageController->InitPages(avatars);
}

float AvatarSlotPlacement::SlotX(std::size_t index, std::size_t count) const {
    // Three avatars stand at -4, 0 and 4 from the middle, two at -2 and 2. The count must be at
    // least 1, since count - 1 is unsigned.
    return Position().x + *middleX + AVATAR_WIDTH * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

engine::Vec3 AvatarSlotPlacement::SettleFor(SavableAvatar& avatar, std::size_t index, std::size_t count) const {
    engine::Entity& entity = avatar.GetEntity();
    // The local y is set first, as the world y returned below depends on it. The x is left to the
    // caller, which slides or jumps there.
    entity.SetLocalPosition({entity.LocalPosition().x, AVATAR_PLACED_LOCAL_Y, entity.LocalPosition().z});
    return {SlotX(index, count), entity.Position().y, entity.Position().z};
}

engine::Vec2 AvatarSlotPlacement::GetPlacePos(ItemDraggable& item) {
    InitAvailablePositions();
    // Throws std::bad_cast if the item's savable is not a SavableAvatar.
    auto& dropped = dynamic_cast<SavableAvatar&>(*item.GetSavableItem());
    engine::Vec2 slot = PlacementInLine::GetPlacePos(item) + engine::Vec2(0, AVATAR_PLACEMENT_OFFSET_Y);
    pageController->TryAddAvatarToSamePage(dropped);
    // The avatar was added at the end of the page; sorting by x gives it the index that matches
    // where it was let go.
    pageController->SortCurrentPageByPosition();

    const std::vector<SavableAvatar*> avatars = pageController->CurrentPageAvatars();
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        if (avatars[i] == &dropped) {
            slot.x = SlotX(i, avatars.size());
        } else {
            // The neighbours are moved here, while the dropped avatar only has its place returned.
            MoveAvatarToSide(*avatars[i], SettleFor(*avatars[i], i, avatars.size()), dropped);
        }
    }
    pageController->TryShowPageSelection();
    return slot;
}

void AvatarSlotPlacement::TryAlignAvatars(SavableAvatar* dragged, const engine::Template<>& editedEffect,
                                          bool animate) {
    InitAvailablePositions();
    if (dragged) {
        // Without this, a slide still under way would go on moving the avatar during the drag.
        CancelSlide(*dragged);
        pageController->RemoveAvatarFromPage(*dragged);
    }

    const std::vector<SavableAvatar*> avatars = pageController->CurrentPageAvatars();
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        SavableAvatar& avatar = *avatars[i];
        if (editedEffect && avatar.InstanceID() == lastEditedAvatarName) {
            editedEffect.Instantiate({.parent = &avatar.GetEntity()});
            lastEditedAvatarName.clear();
        }
        // With no dragged avatar there is no distance to time the slides by, so the row is spawned
        // in place even if animation was asked for.
        if (!animate || !dragged) SpawnNewAvatar(avatar, SettleFor(avatar, i, avatars.size()));
    }
    if (animate && dragged) CloseRanks(avatars, *dragged);

    if (avatars.empty()) {
        pageController->HidePageSelection();
    } else {
        pageController->TryShowPageSelection();
    }
    AvatarRoster::Select("");
}

void AvatarSlotPlacement::CloseRanks(const std::vector<SavableAvatar*>& avatars, const SavableAvatar& dragged) {
    // A page that is still full has taken its last avatar from the next one. That appears once its slot is free.
    const bool hasNewcomer = avatars.size() > 1 && std::ssize(avatars) == pageController->PageCapacity();
    // With a capacity of 3 and a full page, two avatars slide and the second carries the callback.
    // A lone avatar is not treated as a newcomer, because nobody would be left to carry it.
    const std::size_t sliding = avatars.size() - hasNewcomer;
    for (std::size_t i = 0; i < sliding; ++i) {
        std::function<void()> onArrival;
        if (hasNewcomer && i + 1 == sliding) {
            avatars.back()->GetEntity().SetActive(false);
            onArrival = [this, newcomer = engine::Ref(avatars.back())] {
                // The page may have changed during the slide, so the newcomer appears only if it
                // is still the last one shown, and its slot is computed from the present count.
                const std::vector<SavableAvatar*> shown = pageController->CurrentPageAvatars();
                if (shown.empty() || shown.back() != newcomer.Get()) return;
                SpawnNewAvatar(*newcomer, SettleFor(*newcomer, shown.size() - 1, shown.size()));
            };
        }
        MoveAvatarToSide(*avatars[i], SettleFor(*avatars[i], i, avatars.size()), dragged, onArrival);
    }
}

void AvatarSlotPlacement::MoveAvatarToSide(SavableAvatar& avatar, engine::Vec3 target, const SavableAvatar& dragged,
                                           std::function<void()> onComplete) {
    engine::Entity& entity = avatar.GetEntity();
    entity.SetActive(true);
    CancelSlide(avatar);
    // Already in place, so no slide is made; the callback must still run, or a newcomer waiting
    // for it would stay hidden.
    if (std::abs(entity.Position().x - target.x) < 0.01f) {
        if (onComplete) onComplete();
        return;
    }

    // The target is in world space, but the tween moves the local x.
    const float localX = entity.Parent()->InverseTransformPoint(target).x;
    // Avatars further from the dragged one set off later: 5 units away means a delay of 0.1.
    const float distance = glm::distance(engine::Vec2(dragged.Position()), engine::Vec2(entity.Position()));
    // Runs when the delay is over, so the direction is judged from where the avatar stands then.
    const auto walk = [this, &avatar, localX] {
        const bool left = avatar.GetEntity().LocalPosition().x > localX;
        if (engine::Random::Value() > 0.5f) {
            Loop(avatar, left ? animationMoveLeft : animationMoveRight);
        } else {
            Loop(avatar, left ? animationMoveLeftNew : animationMoveRightNew);
        }
    };
    activeTweens[&avatar] = engine::Tween::MoveLocalX(entity, localX, SLIDE_TO_SIDES_DURATION)
                                .SetDelay(distance * SPEDD_BY_DISTANCE_MULTIPLER)
                                .OnStart(walk)
                                .OnComplete([this, &avatar, onComplete] {
                                    Loop(avatar, idleFull);
                                    if (onComplete) onComplete();
                                });
}

void AvatarSlotPlacement::CancelSlide(SavableAvatar& avatar) {
    if (const auto slide = activeTweens.extract(&avatar)) slide.mapped().Cancel();
}

void AvatarSlotPlacement::SpawnNewAvatar(SavableAvatar& avatar, engine::Vec3 target) {
    // Placed before it is activated, so that it does not show up at its old position. The pool is
    // optional, and without it the avatar appears with no effect.
    avatar.GetEntity().SetPosition(target);
    if (appearParticlePool) {
        engine::Entity& effect = appearParticlePool->GetPooledObject();
        effect.SetParent(&avatar.GetEntity());
        effect.SetLocalPosition(kAppearEffectOffset);
        effect.SetActive(true);
    }
    avatar.GetEntity().SetActive(true);
}

}  // namespace rozized
