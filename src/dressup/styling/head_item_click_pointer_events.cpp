/*
 * Turns a press on the head into a drag of the piece worn there. OnPointerDown tries the listed
 * points from the nearest on; when one gives up a piece, a loose copy is spawned, handed the press
 * and taken off the outfit. From then until the same pointer is released, stylingItemDraggable is
 * set and keeps new presses and drags from the base class. Without a piece, events go on to
 * ClickPointerEvents.
 */
#include "dressup/styling/head_item_click_pointer_events.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/body/flip_on_drag_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "dressup/catalogue/item_base_so.h"
#include "dressup/outfit/attachments_handler.h"
#include "dressup/outfit/avatar_styling_data_manager.h"
#include "dressup/outfit/removed_categories_data.h"
#include "dressup/outfit/throw_off.h"
#include "items/drag/drag_controller.h"
#include "items/drag/item_draggable.h"
#include "items/location/area_bounds_manager.h"
#include "items/model/order_controller.h"
#include "platform/render/camera.h"

namespace rozized {

ENGINE_REGISTER(HeadItemClickPointerEvents);

void CategoriesPosition::Describe(engine::Type<CategoriesPosition>& type) {
    type.Field("category", &CategoriesPosition::category).Required();
    type.Field("transform", &CategoriesPosition::transform).Required();
}

void HeadItemClickPointerEvents::Describe(engine::Type<HeadItemClickPointerEvents>& type) {
    using Self = HeadItemClickPointerEvents;
    type.Field("savableAvatar", &Self::savableAvatar).Wire(engine::Wiring::Parents).Required();
    type.Field("flipOnDragController", &Self::flipOnDragController).Wire(engine::Wiring::Parents).Required();
    type.Field("categoriesPositions", &Self::categoriesPositions);
}

void HeadItemClickPointerEvents::OnPointerDown(const engine::PointerEvent& event) {
    if (stylingItemDraggable) return;
    if (BlockPointerEvents() || !TryStartDragItem(event)) ClickPointerEvents::OnPointerDown(event);
}

void HeadItemClickPointerEvents::OnDrag(const engine::PointerEvent& event) {
    if (!stylingItemDraggable) ClickPointerEvents::OnDrag(event);
}

void HeadItemClickPointerEvents::OnPointerUp(const engine::PointerEvent& event) {
    // Another finger lifting must not drop the piece; only the pointer that pulled it ends the
    // hold.
    if (stylingItemDraggable && !stylingItemDraggable->GetInputHandler().HasSameId(event)) return;
    if (ItemDraggable* pulled = std::exchange(stylingItemDraggable, nullptr)) {
        pulled->ResetPointerDownParams();
        if (pulled->IsDragging()) pulled->LetGo();
    }
    flipOnDragController->EnableFlipController(true);
    ClickPointerEvents::OnPointerUp(event);
}

bool HeadItemClickPointerEvents::TryStartDragItem(const engine::PointerEvent& event) {
    const engine::Vec2 point = engine::Camera::Main()->ScreenToWorld(event.position);
    std::ranges::sort(categoriesPositions, {}, [&](const CategoriesPosition& entry) {
        return glm::distance(engine::Vec2(entry.transform->Position()), point);
    });
    for (const CategoriesPosition& entry : categoriesPositions) {
        // Points past the nearest Ignore are not tried. With a bare category at 0.3, Ignore at 0.5
        // and a worn piece at 0.9, the first gives nothing, the second ends the search, and the
        // press goes to the avatar.
        if (entry.category == Category::Ignore) break;
        if (TryPullOff(entry.category, point, event)) return true;
    }
    return false;
}

bool HeadItemClickPointerEvents::TryPullOff(Category category, engine::Vec2 point, const engine::PointerEvent& event) {
    AttachmentsHandler& outfit = OutfitOf(*savableAvatar);
    const ItemBaseSO* worn = outfit.GetDressUpItem(category);
    ItemDraggable* item = worn ? SpawnLoosePiece({point, 0}, *worn) : nullptr;
    // The outfit has not been touched yet at this point, so a category with nothing worn or a
    // failed spawn leaves it whole and lets the next point be tried.
    if (!item) return false;

    stylingItemDraggable = item;
    item->GetDragController().Initialize(item->GetInputHandler(), item->GetBoundsCollider());
    item->GetOrderController().SetCorrectOrder(point);
    // An avatar in the open bar stands below the floor, where a piece that a save puts back to where it was picked up
    // would be out of reach once the bar closes; until it is let go, it belongs at the nearest point of the floor.
    if (const AreaBoundsManager* area = AreaBoundsManager::Instance()) {
        item->UpdateLastValidPositionToLanding(nullptr, area->ClampWithinArea(point));
    }
    item->SetPointerDownParams(event);
    item->EnterDraggingState();
    // Stays off for the length of the hold; OnPointerUp turns it on again.
    flipOnDragController->EnableFlipController(false);

    const std::string avatarId = savableAvatar->InstanceID();
    // The data kept by avatar ID and the outfit on show are separate, so the category is dropped
    // from both.
    RemovedCategoriesData::OnCategoryItemRemoved(category, avatarId);
    AvatarStylingDataManager::TryDeleteAddedItemsByCategory(avatarId, category);
    outfit.RemoveCurrentItem(category);
    outfit.RefreshSkeleton();
    AnimationController& animations = savableAvatar->GetAnimationController();
    for (AnimationData* data : item->InteractionAnimations()) {
        // Animations that belong to the piece must not play on once it is gone.
        if (animations.IsAnimationPlaying(*data)) animations.StopAnimation(*data);
    }
    return true;
}

}  // namespace rozized
