/*
 * Draws one catalogue item in a grid cell and passes a tap on to the avatar. New data resets the
 * icon, frame and indicator, so nothing of an earlier item shows through. Whether an item is worn
 * is asked of the attachments handler each time, so the indicator has to be set again after every
 * change of outfit.
 */
#include "dressup/screen/dress_up_item.h"

#include "dressup/grid/vertical_grid_infinite_scroll_view.h"
#include "dressup/icons/dress_up_icon.h"
#include "dressup/outfit/attachments_handler.h"
#include "dressup/outfit/avatar_customization_events_tracker.h"
#include "dressup/outfit/customization_outfits_data.h"
#include "dressup/screen/customization_controller.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace rozized {

ENGINE_REGISTER(DressUpItem);

void DressUpItem::Describe(engine::Type<DressUpItem>& type) {
    type.Base<InfiniteCell>();
    type.Field("dressUpIcon", &DressUpItem::dressUpIcon).Wire(engine::Wiring::Children).Required();
    type.Field("selectedIndicator", &DressUpItem::selectedIndicator).Required();
    type.Field("iconFrameImage", &DressUpItem::iconFrameImage).Required();
    type.Field("defaultFrameSprite", &DressUpItem::defaultFrameSprite).Required();
}

void DressUpItem::OnDataChanged() {
    GetRect().SetExtraSize(CellData()->cellSize);
    itemBase = CellData()->ItemData<ItemBaseSO>();
    iconFrameImage->SetSprite(defaultFrameSprite);

    engine::Entity& icon = dressUpIcon->GetEntity();
    // A scale-in still running would go on overwriting the scale set below.
    engine::Tween::CancelAll(icon);
    icon.SetActive(true);
    icon.SetLocalScale(IconScale());
    dressUpIcon->UpdateIcon(*itemBase);
    selectedIndicator->SetActive(IsWorn());
}

// The icon scales with the cell: a cell 240 wide and an IconParentScale of 1 give 240 / 360, about
// 0.67.
engine::Vec3 DressUpItem::IconScale() const {
    return {engine::Vec2(itemBase->IconParentScale * CellData()->cellSize.x / DEFAULT_ICON_HEIGHT), 1};
}

void DressUpItem::PlayScaleInAnimation() {
    engine::Entity& icon = dressUpIcon->GetEntity();
    engine::Tween::CancelAll(icon);
    icon.SetLocalScale({0, 0, 1});
    engine::Tween::Scale(icon, IconScale(), ICON_SCALE_IN_DURATION).SetEase(engine::Ease::OutBack).SetOvershoot(0.3f);
}

bool DressUpItem::IsWorn() const {
    const auto wears = [](const ItemBaseSO* item) {
        return CustomizationController::Instance()->GetAttachmentsHandler().IsItemSelected(item->ItemID());
    };
    // A full hair set counts as worn when each of its ExtraItems is worn. An empty list would
    // count as worn too.
    if (itemBase->GetCategory() == Category::Hair_Full) return std::ranges::all_of(itemBase->ExtraItems, wears);
    return wears(itemBase);
}

// Goes through all shown cells, because putting on one item can change whether others are worn.
void DressUpItem::UpdateSelectedItemIndicator() {
    for (DressUpItem* cell : CustomizationController::Instance()->GetInfiniteScrollView().ShownCells<DressUpItem>()) {
        cell->selectedIndicator->SetActive(cell->IsWorn());
    }
}

void DressUpItem::UpdateIconColorPalette() { dressUpIcon->UpdateColorPalette(*itemBase); }

void DressUpItem::OnSelected() {
    CustomizationController& screen = *CustomizationController::Instance();
    AttachmentsHandler& avatar = screen.GetAttachmentsHandler();
    // Has to come before SetItem, so that what is recorded is the outfit as it was before the tap.
    avatar.SaveCurrentItems();
    AvatarCustomizationEventsTracker::AddSelectedItem(itemBase->Name());
    avatar.SetItem(itemBase);

    UpdateSelectedItemIndicator();
    UpdateIconColorPalette();
    // Asked after SetItem, since the same tap may have taken the item off, and null then closes
    // the colour panel.
    screen.OfferColorsOf(IsWorn() ? itemBase.Get() : nullptr);
    CustomizationOutfitsData::SetModified(true);
}

}  // namespace rozized
