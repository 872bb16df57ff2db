/*
 * Runs the dress-up screen: it lays out the grid, loads the selected avatar, fills the grid with
 * one category at a time and writes the outfit back on exit. The attachments handler holds what is
 * worn, while the controller keeps the current category, the cell size and the IDs of unlocked
 * items. Those IDs are read on creation and may grow while the avatar loads, and they filter what
 * the grid lists. After an action changes the outfit, the colour panel, the grid and the buttons
 * are brought into line with it.
 */
#include "dressup/screen/customization_controller.h"

#include "avatar/saving/avatar_height_savable_component.h"
#include "dressup/color_tools/color_slider.h"
#include "dressup/color_tools/color_tabs_controller.h"
#include "dressup/grid/vertical_grid_infinite_scroll_view.h"
#include "dressup/height/avatar_height_controller.h"
#include "dressup/outfit/attachments_handler.h"
#include "dressup/outfit/avatar_customization_events_tracker.h"
#include "dressup/outfit/avatar_styling_data_manager.h"
#include "dressup/outfit/customization_outfits_data.h"
#include "dressup/outfit/removed_categories_data.h"
#include "dressup/records/unlocked_items_data.h"
#include "dressup/roster/avatar_roster.h"
#include "dressup/roster/avatar_selection_slot.h"
#include "dressup/screen/custom_dress_up_safe_area.h"
#include "foundation/scenes/scene_flow.h"
#include "foundation/sound/sound_manager.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/ui_button.h"
#include "save/store/data_manager.h"

namespace rozized {

ENGINE_REGISTER(CustomizationController);

void CustomizationController::Describe(engine::Type<CustomizationController>& type) {
    using Self = CustomizationController;
    type.Field("infiniteScrollViewRectTransform", &Self::infiniteScrollViewRectTransform).Required();
    type.Field("randomizeButton", &Self::randomizeButton).Required();
    type.Field("btnUndo", &Self::btnUndo).Required();
    type.Field("btnRemoveAll", &Self::btnRemoveAll).Required();
    type.Field("btnExit", &Self::btnExit).Required();
    type.Field("particle", &Self::particle).Required();
    type.Field("safeArea", &Self::safeArea).Required();
    type.Field("avatarHeightSavableComponent", &Self::avatarHeightSavableComponent).Required();
    type.Field("avatarHeightController", &Self::avatarHeightController).Wire(engine::Wiring::Children).Required();
    type.Field("AttachmentsHandler", &Self::attachmentsHandler).Required();
    type.Field("InfiniteScrollView", &Self::infiniteScrollView).Wire(engine::Wiring::Children).Required();
}

void CustomizationController::OnCreate() {
    SingletonBehaviour::OnCreate();
    IDressUpScreen::Answer(*this);
    AvatarStylingDataManager::CategoriesData().ResetCustomColorPalettes();
    btnExit->OnClick.Add(this, &CustomizationController::SaveAvatar);
    unlockedItems = UnlockedItemsData::LoadUnlockedItems().unlockedItems;
}

// The order matters. InitUI works out the cell size that ShowItems hands to the grid, and
// LoadAvatar may unlock items that the first category must already list.
void CustomizationController::OnStart() {
    InitUI();
    CenterAvatar();
    randomizeButton->OnClick.Add(this, &CustomizationController::Randomize);
    btnUndo->OnClick.Add(this, &CustomizationController::Undo);
    btnRemoveAll->OnClick.Add(this, &CustomizationController::RemoveAll);
    LoadAvatar();
    OpenCategory(Category::Body);

    // A changed safe area only lays out the grid again. A resize also moves the avatar and refills
    // the list.
    CustomDressUpSafeArea::OnSafeAreaApplied.Add(this, &CustomizationController::InitUI);
    // The window of a desktop can be resized at any time.
    safeArea->OnResized.Add(this, [this] {
        InitUI();
        CenterAvatar();
        // Entries are given their cell size when they are added, so the list is filled again with
        // the new one.
        ShowItems();
    });
}

void CustomizationController::OnUpdate() {
    // Tested on every update, so hiding the button lasts only while the modified flag is clear.
    // Undo therefore clears the flag when it gets back to an untouched new avatar.
    if (CustomizationOutfitsData::IsModified()) btnRemoveAll->GetEntity().SetActive(true);
}

void CustomizationController::InitUI() {
    // For a safe area 2000 wide the panel is 800 and the spacing 15. Taking off 60 for margins and
    // 30 for the two gaps between three columns leaves 710, or 236.67 for each cell.
    const float panelWidth = ANCHOR_WIDTH * safeArea->Size().x;
    const float spacing = panelWidth * SPACING_WIDTH_PERCENTAGE * 0.25f;
    const float width = (panelWidth - SPACING_WIDTH_PERCENTAGE * panelWidth - 2 * spacing) / COLUMN_COUNT;
    // The previous cell size supplies the ratio of height to width, so the square 360 by 360 start
    // stays square on later calls. Rounding down, here to 236, keeps the columns from outgrowing
    // the panel.
    cellSize = glm::trunc(engine::Vec2(width, cellSize.y * width / cellSize.x));

    infiniteScrollView->SetSpacing(spacing);
    infiniteScrollViewRectTransform->SetOffsetMin({2 * spacing, 0});
    infiniteScrollView->SetColumnCount(COLUMN_COUNT);
    infiniteScrollView->UpdateCellsSize(cellSize);
    infiniteScrollView->Refresh();
}

void CustomizationController::CenterAvatar() {
    // The middle of the part that the panel leaves free: on a screen 2000 wide that is 1200 / 2 =
    // 600. Only x is taken from the converted point, so the avatar and the particles keep their
    // own heights.
    const float screenX = (1 - ANCHOR_WIDTH) * static_cast<float>(engine::Application::ScreenSize().x) / 2;
    const float x = engine::Camera::Main()->ScreenToWorld({screenX, 0}).x;
    attachmentsHandler->GetEntity().SetPosition({x, attachmentsHandler->Position().y, 0});
    particle->GetEntity().SetPosition({x, particle->Position().y, -2});
}

void CustomizationController::LoadAvatar() {
    CustomizationOutfitsData::ClearLastOutfit();
    std::string avatarID = AvatarRoster::SelectedID();
    // With no avatar selected, a new one is saved first and its ID is loaded like any other.
    if (avatarID.empty()) avatarID = AvatarSelectionSlot::SaveNewAvatarData();

    std::vector<ItemBaseSO*> loadedItems;
    const bool hadOutfit = attachmentsHandler->LoadAvatar(avatarID, &loadedItems);
    // An avatar that had no outfit to load counts as new. Undo needs this to tell an empty start
    // from a saved outfit.
    CustomizationOutfitsData::SetNewAvatar(!hadOutfit);
    if (hadOutfit) {
        btnRemoveAll->GetEntity().SetActive(true);
        for (const ItemBaseSO* item : loadedItems) {
            // A worn item that the catalogue would normally leave out is unlocked, so that the
            // player still finds it in the grid. The search covers IDs added earlier in this loop,
            // so none is added twice.
            if (item->IncludeInCustomization || std::ranges::count(unlockedItems, item->ItemID()) > 0) continue;
            unlockedItems.push_back(item->ItemID());
        }
        UnlockedItemsData::SaveUnlockedItems(unlockedItems);
    }
    ColorSlider::Instance()->TryUpdateSlider(Category::Body, true);
}

// Joins the category's own array with the items filed under NPC whose own category matches, then
// drops the locked ones. For NPC itself the second pass adds nothing, or items whose own category
// is NPC would be listed twice.
std::vector<ItemBaseSO*> CustomizationController::ListedItems(Category category) const {
    const DressUpCategoriesSettings& settings = attachmentsHandler->Settings();
    std::vector<ItemBaseSO*> items;
    for (ItemBaseSO* item : settings.GetDressupItemsArray(category)) items.push_back(item);
    for (ItemBaseSO* item : settings.GetDressupItemsArray(Category::NPC)) {
        if (category != Category::NPC && item->GetCategory() == category) items.push_back(item);
    }
    std::erase_if(items, [&](const ItemBaseSO* item) { return !IsItemUnlocked(*item, category); });
    return items;
}

// An unlocked ID wins over both later tests. The category is the one being listed, not the item's
// own: an item without IncludeInCustomization can pass under NPC and still be left out under its
// own category.
bool CustomizationController::IsItemUnlocked(const ItemBaseSO& item, Category category) const {
    if (std::ranges::count(unlockedItems, item.ItemID()) > 0) return true;
    if (category != Category::NPC && !item.IncludeInCustomization) return false;
    return item.Location != DressUpItemLocation::DidiZazode;
}

// Choosing the open category again leaves the grid alone, so its items are not refilled and
// animated a second time.
void CustomizationController::TryOpenCategory(Category category) {
    if (category != currentCategory) {
        OpenCategory(category);
    } else {
        // Rebuilding the row of buttons has made room for the colour panel, whether or not that is needed.
        OfferColorsOfWornItem();
    }
}

void CustomizationController::OpenCategory(Category category) {
    // Set first, because both ShowItems and OfferColorsOfWornItem read it.
    currentCategory = category;
    ShowItems();
    ColorTabsController::Instance()->Hide();
    OfferColorsOfWornItem();
}

void CustomizationController::ShowItems() {
    infiniteScrollView->Clear();
    for (ItemBaseSO* item : ListedItems(currentCategory)) infiniteScrollView->Add({.cellSize = cellSize, .item = item});
    // Sorted only after the last item is in, since ListedItems puts those filed under NPC at the
    // end.
    infiniteScrollView->SortItems();
    infiniteScrollView->PlayScaleInAnimation();
}

void CustomizationController::OfferColorsOf(ItemBaseSO* item) {
    // The null test has to come first, as a cell passes null when its item has just been taken
    // off. Body and Hair_Full are turned down even if they have colours.
    const bool hasColors = item && item->ColorsCount > 0 && item->GetCategory() != Category::Body &&
                           item->GetCategory() != Category::Hair_Full;
    if (hasColors) {
        ColorSlider::Instance()->EnableColorSelection(*item);
    } else {
        ColorSlider::Instance()->DisableColorSelection();
    }
}

void CustomizationController::OfferColorsOfWornItem() {
    OfferColorsOf(attachmentsHandler->GetDressUpItem(currentCategory));
}

int CustomizationController::SelectedColorIndex() const { return ColorTabsController::SelectedColorIndex; }

void CustomizationController::EnableUndoButton(bool enable) { btnUndo->GetEntity().SetActive(enable); }

void CustomizationController::PlayRandomizeFX() {
    particle->GetEntity().SetActive(true);
    particle->Play();
}

void CustomizationController::OnOutfitRandomized() {
    OfferColorsOfWornItem();
    // The category still lists the same items, so a refresh is enough and the grid is not cleared.
    infiniteScrollView->Refresh();
    PlayRandomizeFX();
}

// The grid is left out here because Undo refreshes it once the handler returns.
void CustomizationController::OnOutfitUndone() { OfferColorsOfWornItem(); }

void CustomizationController::Randomize() {
    attachmentsHandler->RandomizeAvatar();
    btnRemoveAll->GetEntity().SetActive(true);
    SoundManager::PlaySound(AudioClipName::UI_CharCustomizationCharSwitch);
    // The height is not part of the outfit, so it gets its own random value.
    avatarHeightController->SetRandomHeight();
}

void CustomizationController::Undo() {
    attachmentsHandler->Undo();
    infiniteScrollView->Refresh();

    // Read after the handler has stepped back, so it tells whether any steps remain. With steps
    // left, both buttons show. With none left, undo is hidden, and remove-all stays only for an
    // avatar that came with an outfit.
    const bool atStart = CustomizationOutfitsData::OutfitsEmpty();
    const bool untouched = atStart && CustomizationOutfitsData::IsNewAvatar();
    EnableUndoButton(!atStart);
    btnRemoveAll->GetEntity().SetActive(!untouched);
    if (untouched) CustomizationOutfitsData::SetModified(false);
}

void CustomizationController::RemoveAll() {
    attachmentsHandler->RemoveAll();
    // Asked after the removal, so the panel answers to what is still worn in the category.
    OfferColorsOfWornItem();
    btnRemoveAll->GetEntity().SetActive(false);
    infiniteScrollView->Refresh();
}

// Reads the roster afresh at each save instead of keeping the ID from loading. Both callers stop
// at an empty ID, before anything is written.
std::string CustomizationController::RequireAvatarID() const {
    std::string avatarID = AvatarRoster::SelectedID();
    if (avatarID.empty()) engine::LogError("Avatar ID is empty", this);
    return avatarID;
}

void CustomizationController::SaveAvatarData(const std::string& folder, bool sendEvents) const {
    // The folder is emptied first, or items taken off since the last save would stay in it.
    DataManagerBase::DeleteDataFolder<DressUpItemData>(folder);
    for (const auto& worn : attachmentsHandler->SkinsData()) {
        // Hair_Full gets neither a record nor an event. DressUpItem likewise judges such a set by
        // its ExtraItems and not by the set itself.
        if (worn->GetCategory() == Category::Hair_Full) continue;
        DataManagerBase::SaveData(worn->DressUpItem().ItemID(), worn->ItemData(), folder);
        if (sendEvents) AvatarCustomizationEventsTracker::TryTrackSelectedCloth(worn->DressUpItem().Name());
    }
}

// Without an ID this returns before the scene change, so the screen stays open. Otherwise the
// scene is left only after the outfit, the removed categories and the height have been dealt with.
void CustomizationController::SaveAvatar() {
    const std::string avatarID = RequireAvatarID();
    if (avatarID.empty()) return;
    SaveAvatarData(avatarID, true);
    AvatarCustomizationEventsTracker::TrackAvatarHeight(avatarHeightController->HeightValue());
    AvatarStylingDataManager::TryRemoveAllRudoItems(avatarID);
    RemovedCategoriesData::OnCustomizationSceneEnd(attachmentsHandler->SkinsData(), avatarID);
    avatarHeightSavableComponent->SaveAvatarHeight(avatarID);
    ISceneFlow::Current()->LoadScene(SceneNames::AvatarSelection);
}

void CustomizationController::SaveTempAvatarData() {
    const std::string avatarID = RequireAvatarID();
    if (avatarID.empty()) return;
    // The outfit goes to a folder of its own, leaving the avatar's saved one as it was, and no
    // events are sent. The height has no such copy and goes straight to the avatar's ID.
    SaveAvatarData(avatarID + AttachmentsHandler::TEMP_DATA, false);
    avatarHeightSavableComponent->SaveAvatarHeight(avatarID);
}

}  // namespace rozized
