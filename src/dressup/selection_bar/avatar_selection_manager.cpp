/*
 * Builds the avatar area and the item shelves of the selection bar, then shows them or slides them
 * out of sight. Sizes come from the camera's view at creation, and SizeShelves later uses the
 * width and scale worked out then. Showing and hiding both begin by cancelling a slide in
 * progress, so that two never move the shelves at once. The parent's active state and that of each
 * shelf are separate: ShowUpItemsSelection sets only the first, and ShowInsideItems the second.
 */
#include "dressup/selection_bar/avatar_selection_manager.h"

#include "avatar/saving/savable_avatar.h"
#include "dressup/selection_bar/avatar_slot_placement.h"
#include "dressup/selection_bar/avatars_container.h"
#include "dressup/selection_bar/items_selection_slot.h"
#include "dressup/selection_bar/savable_avatar_selection_slot.h"
#include "dressup/selection_bar/selection_bar_controller.h"
#include "foundation/motion/transform_follower.h"
#include "items/saving/savable_static_container.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/sorting_group.h"

namespace rozized {

ENGINE_REGISTER(AvatarSelectionManager);

namespace {

constexpr float kWidthAtFullScale = 27.5f;
constexpr float kLargestAvatarScale = 1.1f;
constexpr float kShelfZ = -9;

}  // namespace

void AvatarSelectionManager::Describe(engine::Type<AvatarSelectionManager>& type) {
    using Self = AvatarSelectionManager;
    type.Field("avatarsContainerPrefab", &Self::avatarsContainerPrefab).Required();
    type.Field("itemsContainerPrefab", &Self::itemsContainerPrefab).Required();
    type.Field("itemsContainerParent", &Self::itemsContainerParent).Required();
    type.Field("selectionBarController", &Self::selectionBarController).Wire(engine::Wiring::Children).Required();
    type.Field("bottomRow", &Self::bottomRow).Required();
    type.Field("topRow", &Self::topRow).Required();
    // After the camera has been enabled.
    type.ExecutionOrder(10);
}

void AvatarSelectionManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    // Only the instance that the singleton has accepted may answer for these two interfaces.
    if (IsInstance()) {
        IAvatarsBar::Answer(*this);
        IAvatarsBarDrag::Answer(*this);
    }
    CreateAvatarsContainer();
    CreateShelves();
}

void AvatarSelectionManager::CreateAvatarsContainer() {
    const engine::Camera& camera = *engine::Camera::Main();
    const float viewWidth = camera.ViewBounds().Size().x;
    itemsWidth = SelectionBarController::ITEMS_CONTAINER_WIDTH_PERCENTAGE * viewWidth;
    // Avatars shrink with the room beside the shelves: 22 units give 22 / 27.5 = 0.8, and from
    // 30.25 units on the scale stays at 1.1.
    avatarScale = engine::Vec2(engine::Clamp((viewWidth - itemsWidth) / kWidthAtFullScale, 0, kLargestAvatarScale));

    // Turns pixels into world units: 100 pixels of 2000, in a view 30 wide, make 1.5. With shelves
    // 6 wide and the view centred on 0, the area runs from -9 to 13.5, so it is 22.5 wide and
    // centred on 2.25.
    const float inset = engine::Device::SafeArea().min.x * viewWidth / camera.PixelSize().x;
    const float left = itemsWidth - viewWidth / 2;
    const float right = viewWidth / 2 - inset;
    avatarsContainer = &avatarsContainerPrefab.Instantiate({.parent = itemsContainerParent->Parent()});
    avatarsContainer->SetCollidersWidth(right - left);
    engine::Entity& area = avatarsContainer->GetEntity();
    area.SetLocalPosition({(left + right) / 2, area.LocalPosition().y, 0});
    area.SetActive(false);
}

void AvatarSelectionManager::CreateShelves() {
    for (int row = 0; row < ITEMS_ROWS; ++row) {
        ItemsSelectionSlot& shelf = itemsContainerPrefab.Instantiate({.parent = itemsContainerParent});
        // The ID depends only on the row, so a shelf gets the same one each time the bar is built;
        // row 1 ends in "10". It is set before the entity is named after the instance ID.
        shelf.Savable().SetItemID(fmt::format("{}{}0", ITEM_SLOT, row));
        // Each row sorts one step above the row before it, starting two above the prefab's own
        // order.
        shelf.GetSortingGroup().SetSortingOrder(shelf.GetSortingGroup().SortingOrder() + row + 2);
        shelf.GetEntity().SetName(shelf.Savable().InstanceID());
        shelf.GetEntity().AddComponent<TransformFollower>().SetTarget(row == 0 ? topRow : bottomRow, false, true);
        shelves.emplace_back(&shelf);
    }
    // The same resting state in which a finished HideDownItemsSelection leaves the shelves.
    SetShelvesY(-HIDE_ITEMS_DISTANCE);
    ShowInsideItems(false);
}

// Each row gets an equal share of the height. The shelves must exist by now, as they are reached
// by index.
void AvatarSelectionManager::SizeShelves(float itemsContainerHeight) {
    for (int row = 0; row < ITEMS_ROWS; ++row) {
        shelves[row]->SetBoxColliderSize(itemsWidth, itemsContainerHeight / ITEMS_ROWS, avatarScale.x, row);
    }
}

bool AvatarSelectionManager::IsShowingAvatars() const { return SelectionBarController::IsAvatarSelectionActive(); }

// The dragged avatar has to be a SavableAvatar; the cast to a reference throws for any other kind.
void AvatarSelectionManager::CloseUpBehind(IAvatarState& dragged) {
    GetAvatarSlotPlacement().TryAlignAvatars(&dynamic_cast<SavableAvatar&>(dragged), {}, true);
}

AvatarSlotPlacement& AvatarSelectionManager::GetAvatarSlotPlacement() const {
    return avatarsContainer->GetAvatarSlotPlacement();
}

SavableAvatarSelectionSlot& AvatarSelectionManager::SavableAvatarsSlot() const {
    return avatarsContainer->SavableSlot();
}

SavableStaticContainer& AvatarSelectionManager::AvatarsSlot() const { return SavableAvatarsSlot(); }

std::vector<SavableStaticContainer*> AvatarSelectionManager::SavableItemsSlots() const {
    std::vector<SavableStaticContainer*> slots;
    for (const ItemsSelectionSlot* shelf : shelves) slots.push_back(&shelf->Savable());
    return slots;
}

void AvatarSelectionManager::ShowUpItemsSelection() {
    slide.Cancel();
    SetContentActive(true);
    SetShelvesY(0);
}

void AvatarSelectionManager::ShowInsideItems(bool show) {
    for (ItemsSelectionSlot* shelf : shelves) shelf->GetEntity().SetActive(show);
}

void AvatarSelectionManager::HideDownItemsSelection(float speed) {
    slide.Cancel();
    // Distance over speed gives the time, so doubling the speed halves it, and the speed must be
    // above zero. The slide starts from 0, the shown position, wherever the shelves were.
    slide = engine::Tween::Value(this, 0.0f, -HIDE_ITEMS_DISTANCE, HIDE_ITEMS_DISTANCE / speed, [this](float y) {
                SetShelvesY(y);
            }).OnComplete([this] {
        // Switched off only at the end, since the shelves have to stay visible while they move.
        ShowInsideItems(false);
        SetContentActive(false);
    });
}

void AvatarSelectionManager::SetShelvesY(float y) {
    // Sets the whole local position, so x and the fixed depth are given again with each step of
    // the slide.
    for (ItemsSelectionSlot* shelf : shelves) shelf->GetEntity().SetLocalPosition({0, y, kShelfZ});
}

void AvatarSelectionManager::SetContentActive(bool active) {
    itemsContainerParent->SetActive(active);
    avatarsContainer->GetEntity().SetActive(active);
}

}  // namespace rozized
