/*
 * Runs the decorating catalogue: room buttons, a row of subcategory buttons, the grid of entries
 * and the palette strip. A tap on either kind of button goes to the controller's OpenCategory,
 * which has the buttons mark themselves, filters the entries of categoriesData into itemsToShow
 * and refills the scroll view from that. The other direction starts in the room: when the selected
 * piece changes, SelectItem opens the listing that holds its entry, scrolls to it and shows its
 * palettes. The row has to be rebuilt for a room before one of its subcategories can be marked,
 * because the marking looks only at buttons in use.
 */
#include "home/catalogue/home_customization_ui_controller.h"

#include "dressup/grid/vertical_grid_infinite_scroll_view.h"
#include "dressup/screen/custom_dress_up_safe_area.h"
#include "home/catalogue/decor_color_tabs.h"
#include "home/catalogue/decor_icon.h"
#include "home/catalogue/decor_item.h"
#include "home/catalogue/home_area_drag_controller.h"
#include "home/colors/decor_colors_controller.h"
#include "home/mode/home_area_manager.h"
#include "home/mode/items_selection_controller.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DecorSubcategoryButton);
ENGINE_REGISTER(DecorCategoriesController);
ENGINE_REGISTER(DecorCategorySelection);
ENGINE_REGISTER(HomeCustomizationUIController);

namespace {

constexpr float kPopInDuration = 0.3f;

// These two move a single edge and write the horizontal offset back unchanged, so the layout
// methods below can be called in any order without shifting anything sideways.
void SetTop(UiRect& rect, float top) { rect.SetOffsetMax({rect.OffsetMax().x, top}); }
void SetBottom(UiRect& rect, float bottom) { rect.SetOffsetMin({rect.OffsetMin().x, bottom}); }

}  // namespace

void DecorSubcategoryButton::Describe(Type<DecorSubcategoryButton>& type) {
    type.Field("btn", &DecorSubcategoryButton::btn).Wire(Wiring::Children).Required();
    type.Field("frame", &DecorSubcategoryButton::frame).Required();
    type.Field("image", &DecorSubcategoryButton::image).Required();
    type.Field("catalogue", &DecorSubcategoryButton::catalogue).Wire(Wiring::Parents).Required();
}

void DecorSubcategoryButton::OnCreate() { btn->OnClick.Add(this, &DecorSubcategoryButton::OnButtonClick); }

// Fills a pooled button for its next use. Switching the entity on is also what marks the button as
// taken: GetCategoryButton hands out the first inactive one, so without it the next category would
// get this same button again.
void DecorSubcategoryButton::SetCategory(DecorCategory newCategory, Sprite* sprite, bool open, RoomType room,
                                         float delay) {
    frame->SetActive(open);
    roomType = room;
    category = newCategory;
    image->SetSprite(sprite);
    Entity& entity = GetEntity();
    entity.SetActive(true);
    // A reused button may still be popping in from the previous row, and that tween would fight
    // with the scale set next.
    Tween::CancelAll(entity);
    // A zero delay shows the button at full size at once; any other starts it at nothing and lets
    // it grow after the wait. The third button of a row, with a delay of 0.2, is fully grown at
    // 0.5.
    entity.SetLocalScale(Vec3(delay == 0 ? 1 : 0));
    if (delay != 0) Tween::Scale(entity, {1, 1, 1}, kPopInDuration).SetEase(Ease::OutBack).SetDelay(delay);
    if (open) OpenCategory();
}

// Marks the button and nothing more; the entries are loaded by the catalogue. The button marked
// before loses its frame first, unless it is this same one.
void DecorSubcategoryButton::OpenCategory() {
    if (selectedCategory && selectedCategory != this) selectedCategory->frame->SetActive(false);
    selectedCategory = this;
    frame->SetActive(true);
}

// The frame is not touched here: the catalogue finds its way back to this button through
// OpenDecorCategory, so a tap and a selection made in the room mark it the same way.
void DecorSubcategoryButton::OnButtonClick() { catalogue->OpenCategory(roomType, category); }

void DecorCategoriesController::Describe(Type<DecorCategoriesController>& type) {
    type.Field("allRoomCategories", &DecorCategoriesController::allRoomCategories).Required();
    type.Field("categoryButtonPrefab", &DecorCategoriesController::categoryButtonPrefab).Required();
    type.Field("subcategoriesSelection", &DecorCategoriesController::subcategoriesSelection).Required();
    type.Field("itemsScrollView", &DecorCategoriesController::itemsScrollView).Required();
    type.Field("viewport", &DecorCategoriesController::viewport).Required();
    type.Field("innerBackground", &DecorCategoriesController::innerBackground).Required();
}

// Gives a button that is not in use. The template itself is the first member of the pool, and a
// copy is made beside it only when every pooled button is active, so the pool grows to the longest
// row shown so far.
DecorSubcategoryButton& DecorCategoriesController::GetCategoryButton() {
    if (categoryButtonsPool.empty()) categoryButtonsPool.push_back(categoryButtonPrefab);
    for (const auto& button : categoryButtonsPool) {
        if (!button->GetEntity().IsActiveSelf()) return *button;
    }
    auto& made = Instantiate(*categoryButtonPrefab, {.parent = categoryButtonPrefab->GetEntity().Parent()});
    categoryButtonsPool.emplace_back(&made);
    return made;
}

// Rebuilds the row for a room. The buttons are filled even when `show` is false: the row is then
// hidden, but its first category is still marked and OpenDecorCategory can still find the others.
void DecorCategoriesController::ShowCategoriesSelection(const DecorSubcategories& subcategories, bool show,
                                                        RoomType room) {
    // The template has to be in the pool before the loop that hides everything, or it would stay
    // visible with its old content on the first call.
    if (categoryButtonsPool.empty()) categoryButtonsPool.push_back(categoryButtonPrefab);
    // Hiding all of them frees them for GetCategoryButton and leaves the surplus hidden when the
    // new row is shorter than the last.
    for (const auto& button : categoryButtonsPool) button->GetEntity().SetActive(false);
    if (show) {
        MinimizeItemsScrollView();
    } else {
        MaximizeItemsScrollView(false);
    }
    int index = 0;
    for (const auto& [category, sprite] : subcategories) {
        // The first button is marked and appears at once, the others follow 0.1 apart: delays 0,
        // 0.1, 0.2 and so on.
        GetCategoryButton().SetCategory(category, sprite, index == 0, room, static_cast<float>(index) * 0.1f);
        ++index;
    }
    subcategoriesSelection->SetActive(show);
    // Another room's row starts at its first button, not where the last one was left.
    if (auto* row = subcategoriesSelection->GetComponent<ScrollView>()) row->SetNormalizedPosition({0, 0});
}

// Has the room's button rebuild the row and take the highlight. A room without a button changes
// nothing.
void DecorCategoriesController::OpenRoomType(RoomType room) {
    for (const auto& button : allRoomCategories) {
        if (button->GetRoomType() == room) return button->OpenCategory();
    }
}

// Only among the buttons shown: a hidden one may still hold a category of another room.
void DecorCategoriesController::OpenDecorCategory(DecorCategory category) {
    for (const auto& button : categoryButtonsPool) {
        if (button->GetEntity().IsActiveSelf() && button->Category() == category) return button->OpenCategory();
    }
}

// None comes back both for a room without a button and for a button without subcategories, so
// callers can still end up with None after asking.
DecorCategory DecorCategoriesController::GetFirstRoomCategory(RoomType room) const {
    for (const auto& button : allRoomCategories) {
        if (button->GetRoomType() == room) return button->GetFirstDecorCategory();
    }
    return DecorCategory::None;
}

// Makes the list smaller to leave space above it, for the subcategory row as well as for the
// palettes.
void DecorCategoriesController::MinimizeItemsScrollView() {
    SetTop(*itemsScrollView, SCROLL_VIEW_TOP);
    SetTop(*innerBackground, SCROLL_VIEW_TOP + 3);
    SetBottom(*innerBackground, INNER_BACKGROUND_OFFSET_MIN);
    SetBottom(*viewport, INNER_BACKGROUND_OFFSET_MIN);
}

// The early return covers a list whose top already sits at 0. With `changeScrollViewPos` false the
// top of the list stays where it is, and only the background and the viewport are stretched.
void DecorCategoriesController::MaximizeItemsScrollView(bool changeScrollViewPos) {
    if (itemsScrollView->OffsetMax().y == 0) return;
    if (changeScrollViewPos) SetTop(*itemsScrollView, 0);
    SetTop(*innerBackground, 70);
    SetBottom(*innerBackground, -70);
    SetBottom(*viewport, 0);
}

void DecorCategorySelection::Describe(Type<DecorCategorySelection>& type) {
    type.Field("subcategories", &DecorCategorySelection::subcategories).Required();
    type.Field("roomType", &DecorCategorySelection::roomType);
    type.Field("frame", &DecorCategorySelection::frame).Required();
    type.Field("button", &DecorCategorySelection::button).Wire(Wiring::Self).Required();
    type.Field("showSubcategories", &DecorCategorySelection::showSubcategories);
    type.Field("selectedFrame", &DecorCategorySelection::selectedFrame).Required();
    type.Field("catalogue", &DecorCategorySelection::catalogue).Wire(Wiring::Parents).Required();
}

void DecorCategorySelection::OnCreate() { button->OnClick.Add(this, &DecorCategorySelection::OnButtonClick); }

// The button whose subcategories include wallpapers is the one selected at the start; all others
// leave here without doing anything.
void DecorCategorySelection::OnStart() {
    if (!subcategories.Contains(DecorCategory::Wallpapers)) return;
    // This has to be set before OpenCategory, which returns without highlighting anything as long
    // as no button is selected.
    selectedCategory = this;
    ShowSelected(true);
    OpenCategory();
    // This may start after the catalogue has laid itself out, and nothing is selected yet.
    if (auto* shownIn = catalogue.Get()) shownIn->DisableColorSelection();
}

// None stands for the room's first category, which the catalogue looks up itself.
void DecorCategorySelection::OnButtonClick() { catalogue->OpenCategory(roomType, DecorCategory::None); }

void DecorCategorySelection::ShowSelected(bool selected) {
    frame->SetColor(selected ? SELECTED_COLOR : UNSELECTED_COLOR);
    selectedFrame->SetActive(selected);
}

// The row is rebuilt in any case, but the highlight moves only once a first button has been
// selected in OnStart. Unmarking comes before marking, so reopening the selected button leaves it
// marked.
void DecorCategorySelection::OpenCategory() {
    catalogue->Categories().ShowCategoriesSelection(subcategories, showSubcategories, roomType);
    if (!selectedCategory) return;
    selectedCategory->ShowSelected(false);
    selectedCategory = this;
    ShowSelected(true);
}

// The first in the container's order, which is also the button that ShowCategoriesSelection marks
// at index 0, so the listing opened and the button marked agree.
DecorCategory DecorCategorySelection::GetFirstDecorCategory() const {
    return subcategories.empty() ? DecorCategory::None : subcategories.begin()->first;
}

void HomeCustomizationUIController::Describe(Type<HomeCustomizationUIController>& type) {
    type.Field("infiniteScrollView", &HomeCustomizationUIController::infiniteScrollView).Required();
    type.Field("categoriesData", &HomeCustomizationUIController::categoriesData).Required();
    type.Field("safeArea", &HomeCustomizationUIController::safeArea).Required();
    type.Field("customizationElements", &HomeCustomizationUIController::customizationElements);
    type.Field("playModeElements", &HomeCustomizationUIController::playModeElements);
    type.Field("customizationOpenButton", &HomeCustomizationUIController::customizationOpenButton);
    type.Field("colorsSelectionScrollView", &HomeCustomizationUIController::colorsSelectionScrollView).Required();
    type.Field("decorating", &HomeCustomizationUIController::decorating).Required();
    type.Field("mode", &HomeCustomizationUIController::mode).Required();
    type.Field("categoriesController", &HomeCustomizationUIController::categoriesController)
        .Wire(Wiring::Self)
        .Required();
    type.Field("drag", &HomeCustomizationUIController::drag).Wire(Wiring::Parents).Required();
    type.Field("colorTabs", &HomeCustomizationUIController::colorTabs).Wire(Wiring::Children).Required();
}

void HomeCustomizationUIController::OnCreate() {
    SingletonBehaviour::OnCreate();
    CustomDressUpSafeArea::OnSafeAreaApplied.Add(this, &HomeCustomizationUIController::InitUI);
    safeArea->OnResized.Add(this, &HomeCustomizationUIController::InitUI);
    HomeAreaManager::OnCustomizationModeChanged.Add(this, [this](bool decorating) {
        // A second copy of this component may also have subscribed; only the one registered as the
        // instance answers.
        if (!IsInstance()) return;
        if (!decorating) return HideCustomizationElements();
        ShowCustomizationElements();
        ReloadCategories();
    });
    // The safe area may have its size already, in which case no event need follow. If it has none
    // yet, InitUI returns and one of the two subscriptions above brings it back.
    InitUI();
}

void HomeCustomizationUIController::OnDestroy() {
    CustomDressUpSafeArea::OnSafeAreaApplied.Remove(this, &HomeCustomizationUIController::InitUI);
    SingletonBehaviour::OnDestroy();
}

void HomeCustomizationUIController::OnUpdate() {
    const auto* manager = mode.Get();
    if (!manager || !manager->IsInCustomizationMode()) return;
    const bool full = DecorItem::GetAllItemsCount(manager) > DecorItem::SPAWNED_ITEMS_LIMIT;
    // The exchange stores the new state and compares it with the old one, so the cells are visited
    // only on the frame where the room becomes full or stops being full.
    if (full != std::exchange(roomShownFull, full)) {
        for (DecorItem* cell : LiveCells()) cell->ShowFull(full);
    }
}

void HomeCustomizationUIController::OnStart() {
    OpenCategory(RoomType::WallsFloors, DecorCategory::None);
    DisableColorSelection();
    if (auto* selection = decorating.Get()) {
        selection->OnSelectionChanged.Add(this, &HomeCustomizationUIController::OnSelectionChanged);
        selection->OnHandChanged.Add(this, &HomeCustomizationUIController::OnHandChanged);
    }
}

// Brings the selected piece's entry into view, with its palettes when it has more than one.
void HomeCustomizationUIController::OnSelectionChanged() {
    // SelectItem may open the palettes on the strength of the entry alone, so the check whether
    // the piece itself can be coloured has to come last to close them again.
    const auto& selection = *decorating;
    if (!selection.GetSelectedItem()) return DisableColorSelection();
    if (!selection.SelectedId().empty()) SelectItem(selection.SelectedId(), selection.Palette());
    if (!selection.IsSelectedColourable()) DisableColorSelection();
}

// The grid stands still under a finger that pulls a piece out of it.
void HomeCustomizationUIController::OnHandChanged() {
    if (decorating->IsHolding()) {
        DisableScrollRect();
    } else {
        EnableScrollRect();
    }
}

// Fits the grid to the safe area's width; runs again whenever that area changes.
void HomeCustomizationUIController::InitUI() {
    const float width = safeArea->Size().x;
    // A width of zero would make the cell zero wide, and the next call divides by cellSize.x.
    if (width <= 0) return;
    const float anchor = width * ANCHOR_WIDTH;
    const float spacing = anchor * SPACING_WIDTH_PERCENTAGE * 0.25f;
    // What is left after the spacing share and two more gaps is split among the columns and cut to
    // a whole number. For illustration, an anchor of 1000, a share of 0.1 and 3 columns would give
    // a spacing of 25 and a cell of trunc(850 / 3) = 283.
    const float cell = std::trunc((anchor - anchor * SPACING_WIDTH_PERCENTAGE - 2 * spacing) / COLUMN_COUNT);
    // The height keeps the proportions of the previous cellSize, whose values are read before the
    // assignment: 200 by 260 widened to 283 becomes 283 by 367.
    cellSize = {cell, std::trunc(cellSize.y * cell / cellSize.x)};
    infiniteScrollView->SetSpacing(spacing);
    UiRect& grid = *infiniteScrollView->GetComponent<UiRect>();
    grid.SetOffsetMin({2 * spacing, grid.OffsetMin().y});
    infiniteScrollView->SetColumnCount(COLUMN_COUNT);
    infiniteScrollView->UpdateCellsSize(cellSize);
    // Entries already loaded carry the size they were given in LoadItems, so they need the new one
    // too.
    for (InfiniteCellData& data : itemsToShow) data.cellSize = cellSize;
    infiniteScrollView->Refresh();
}

// Opens a listing unless it is the one already open.
void HomeCustomizationUIController::OpenCategory(RoomType room, DecorCategory category) {
    auto* categories = categoriesController.Get();
    // None is resolved before the comparison below. A tap on the open room's button therefore does
    // nothing when its first category is shown, and returns to that category when another one is.
    if (category == DecorCategory::None && categories) category = categories->GetFirstRoomCategory(room);
    if (room != currentRoomType) {
        // The same category in another room still gets past the check, as its entries are filtered
        // by room.
        if (categories) categories->OpenRoomType(room);
        currentRoomType = room;
    } else if (category == currentCategory) {
        return;
    }
    OpenSubcategory(category);
}

void HomeCustomizationUIController::OpenSubcategory(DecorCategory category) {
    if (auto* categories = categoriesController.Get()) categories->OpenDecorCategory(category);
    currentCategory = category;
    // Comes after the row has been rebuilt, which may have minimised the list, so this call
    // decides the layout of the background and the viewport.
    DisableColorSelection();
    LoadItems(currentRoomType, category);
    ShowItems();
}

// Does the work of OpenCategory without its early return, so that entering the decorating mode
// refills the grid even though room and category are the same as before.
void HomeCustomizationUIController::ReloadCategories() {
    auto* categories = categoriesController.Get();
    if (currentCategory == DecorCategory::None && categories) {
        currentCategory = categories->GetFirstRoomCategory(currentRoomType);
    }
    if (categories) {
        categories->OpenRoomType(currentRoomType);
        categories->OpenDecorCategory(currentCategory);
    }
    DisableColorSelection();
    LoadItems(currentRoomType, currentCategory);
    ShowItems();
}

std::vector<DecorItemSO*> HomeCustomizationUIController::GetDecorItemsArray(DecorCategory category,
                                                                            RoomType room) const {
    std::vector<DecorItemSO*> found;
    for (const DecorCategorySO& group : categoriesData->Categories) {
        for (const auto& entry : group.DecorItems) {
            if (entry && entry->IsListedAs(category)) found.push_back(entry);
        }
    }
    // Walls and floors are listed by category alone, whatever room an entry belongs to. Empty
    // entries were dropped above, so the filter can dereference each one.
    if (room != RoomType::WallsFloors)
        std::erase_if(found, [&](const auto* entry) { return !entry->IsListedIn(room); });
    return found;
}

void HomeCustomizationUIController::LoadItems(RoomType room, DecorCategory category) {
    itemsToShow.clear();
    for (DecorItemSO* entry : GetDecorItemsArray(category, room)) {
        if (entry->IncludeInCustomization) itemsToShow.push_back({.cellSize = cellSize, .item = entry});
    }
}

void HomeCustomizationUIController::ShowItems() {
    infiniteScrollView->Clear();
    for (const InfiniteCellData& data : itemsToShow) infiniteScrollView->Add(data);
    infiniteScrollView->SortItems();
    infiniteScrollView->PlayScaleInAnimation();
}

std::vector<DecorItem*> HomeCustomizationUIController::LiveCells() const {
    return infiniteScrollView->ShownCells<DecorItem>();
}

// Brings the entry of `itemId` into view, changing the listing if it is not in the current one,
// and shows its palettes if there is a choice.
void HomeCustomizationUIController::SelectItem(const std::string& itemId, const DecorColorPalette* palette) {
    if (itemId == DRAGGABLE_PAINT_ID) return;
    const bool listedHere = std::ranges::any_of(
        itemsToShow, [&](const InfiniteCellData& data) { return data.ItemData<DecorItemSO>()->IsFor(itemId); });
    RoomType room{};
    DecorCategory category{};
    // Also from an empty listing, which would otherwise keep the piece's entry out of sight.
    if (!listedHere && SearchForCategoryById(itemId, room, category)) {
        // Such an entry leaves the open listing, the scroll position and the palettes as they are.
        if (room == RoomType::WallsFloors && category == DecorCategory::Item) return;
        OpenCategory(room, category);
    }
    infiniteScrollView->ScrollToItemNumber(SearchForItemNumberInOrderById(itemId));
    // Looked up only after scrolling, because the search covers just the cells on show; an entry
    // out of sight would be missed and its palettes not offered.
    const DecorItem* cell = SearchForItemById(itemId);
    const DecorItemSO* entry = cell ? cell->ItemBaseSO() : nullptr;
    // With a single palette there is nothing to choose, so the strip stays closed.
    if (palette && entry && entry->GetColorPalettes().size() > 1) {
        EnableColorSelection();
        if (auto* tabs = colorTabs.Get()) tabs->ShowColors(entry);
    } else {
        DisableColorSelection();
    }
}

// On failure `room` and `category` are still written, with the wallpapers listing as a fallback,
// so the result must be checked before they are taken for the entry's own.
bool HomeCustomizationUIController::SearchForCategoryById(const std::string& itemId, RoomType& room,
                                                          DecorCategory& category) const {
    if (const DecorItemSO* entry = SearchForItemSOById(itemId)) {
        room = entry->Room;
        category = entry->Category;
        return true;
    }
    room = RoomType::WallsFloors;
    category = DecorCategory::Wallpapers;
    return false;
}

// Counts from 1: the first entry gives 1, and -1 means it is not listed. It reads the scroll
// view's own list rather than itemsToShow, since ShowItems sorts that list after filling it.
int HomeCustomizationUIController::SearchForItemNumberInOrderById(const std::string& itemId) const {
    const auto& data = infiniteScrollView->DataList();
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (const auto* entry = data[i]->ItemData<DecorItemSO>(); entry && entry->IsFor(itemId)) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

// Null does not mean that the entry is unlisted, only that no cell shows it at the moment.
DecorItem* HomeCustomizationUIController::SearchForItemById(const std::string& itemId) const {
    for (DecorItem* cell : LiveCells()) {
        if (cell->ItemBaseSO() && cell->ItemBaseSO()->IsFor(itemId)) return cell;
    }
    return nullptr;
}

DecorItemSO* HomeCustomizationUIController::SearchForItemSOById(const std::string& itemId) const {
    return categoriesData->FindEntry(itemId);
}

void HomeCustomizationUIController::ShowCustomizationElements() {
    for (const auto& object : customizationElements) {
        if (object) object->SetActive(true);
    }
    for (const auto& object : playModeElements) {
        if (object) object->SetActive(false);
    }
}

void HomeCustomizationUIController::HideCustomizationElements() {
    for (const auto& object : customizationElements) {
        if (object) object->SetActive(false);
    }
    for (const auto& object : playModeElements) {
        if (object) object->SetActive(true);
    }
}

void HomeCustomizationUIController::EnableScrollRect() { infiniteScrollView->GetScrollView().SetEnabled(true); }

void HomeCustomizationUIController::DisableScrollRect() {
    // Ends a glide still under way before the scrolling is switched off.
    infiniteScrollView->GetScrollView().StopMovement();
    infiniteScrollView->GetScrollView().SetEnabled(false);
}

void HomeCustomizationUIController::EnableColorSelection() {
    if (auto* categories = categoriesController.Get()) categories->MinimizeItemsScrollView();
    colorsSelectionScrollView->SetActive(true);
}

// Also called when no palettes are open, on every change of listing and whenever the selection is
// lost, so it has to stay harmless when repeated.
void HomeCustomizationUIController::DisableColorSelection() {
    if (auto* categories = categoriesController.Get()) categories->MaximizeItemsScrollView(false);
    colorsSelectionScrollView->SetActive(false);
    if (auto* tabs = colorTabs.Get()) tabs->Hide();
}

}  // namespace rozized
