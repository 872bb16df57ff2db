/*
 * Splits a decor catalogue into two levels of choice, a room type and a decor category within it,
 * and ties the buttons of both levels to one controller. Each button holds a reference to
 * HomeCustomizationUIController, which in turn holds DecorCategoriesController, the keeper of the
 * room-type buttons and of the pool of subcategory buttons. The current choice lives in two places
 * that have to agree: the controller's room type and category, and a static reference in each
 * button class to its selected button.
 */
#pragma once

#include "dressup/grid/infinite_cell.h"
#include "home/entries/decor_item_so.h"
#include "platform/scene/singleton_behaviour.h"

namespace engine {
// Declarations are enough here, because the header names these types only through pointers and
// engine::Ref, so a change in their own headers does not reach whatever includes this one.
class Sprite;
class UiButton;
class UiImage;
class UiRect;
}  // namespace engine

namespace rozized {

class ItemsSelectionController;
class HomeAreaManager;

class DecorColorTabsController;
class DecorItem;
class HomeAreaDragController;
// Declared ahead because both button classes refer to the controller, which is defined last.
class HomeCustomizationUIController;
class VerticalGridInfiniteScrollView;

using DecorSubcategories = engine::OrderedMap<DecorCategory, engine::Ref<engine::Sprite>>;

/// One button of the row of subcategories.
class DecorSubcategoryButton : public engine::Component {
public:
    static void Describe(engine::Type<DecorSubcategoryButton>& type);

    void SetCategory(DecorCategory newCategory, engine::Sprite* sprite, bool open, RoomType room, float delay);
    void OpenCategory();
    DecorCategory Category() const { return category; }

private:
    void OnCreate() override;
    void OnButtonClick();

    // Static, so the buttons of this class share one reference and a newly selected button can
    // find the one it replaces. It is empty before the first selection and is not tied to the life
    // of any single button.
    static inline engine::Ref<DecorSubcategoryButton> selectedCategory;

    RoomType roomType = RoomType::WallsFloors;
    // Starts as None, which Category() reports until a category is set.
    DecorCategory category = DecorCategory::None;
    engine::Ref<engine::UiButton> btn;
    engine::Ref<engine::Entity> frame;
    engine::Ref<engine::UiImage> image;
    engine::Ref<HomeCustomizationUIController> catalogue;
};

/// The row of subcategories, and the room that it and the palette row leave for the grid.
class DecorCategoriesController : public engine::SingletonBehaviour<DecorCategoriesController> {
public:
    static constexpr float SCROLL_VIEW_TOP = -213;
    static constexpr float INNER_BACKGROUND_OFFSET_MIN = 240;

    static void Describe(engine::Type<DecorCategoriesController>& type);

    void ShowCategoriesSelection(const DecorSubcategories& subcategories, bool show, RoomType room);
    void OpenRoomType(RoomType room);
    void OpenDecorCategory(DecorCategory category);
    DecorCategory GetFirstRoomCategory(RoomType room) const;
    void MaximizeItemsScrollView(bool changeScrollViewPos);
    void MinimizeItemsScrollView();

private:
    // Hands back a reference, so it has no way to report that the pool has nothing free: it must
    // come up with a button each time.
    DecorSubcategoryButton& GetCategoryButton();

    // The word "class" inside the template argument also declares DecorCategorySelection in this
    // namespace, since its definition comes further down.
    std::vector<engine::Ref<class DecorCategorySelection>> allRoomCategories;
    engine::Ref<DecorSubcategoryButton> categoryButtonPrefab;
    std::vector<engine::Ref<DecorSubcategoryButton>> categoryButtonsPool;
    engine::Ref<engine::Entity> subcategoriesSelection;
    engine::Ref<engine::UiRect> itemsScrollView, viewport, innerBackground;
};

/// A room-type button at the top of the catalogue.
class DecorCategorySelection : public engine::Component {
public:
    static constexpr engine::Color SELECTED_COLOR = engine::Color::White();
    static constexpr engine::Color UNSELECTED_COLOR = engine::Color::FromBytes(180, 134, 209);

    static void Describe(engine::Type<DecorCategorySelection>& type);

    void OpenCategory();
    DecorCategory GetFirstDecorCategory() const;
    RoomType GetRoomType() const { return roomType; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnButtonClick();
    void ShowSelected(bool selected);

    // Separate from the static of DecorSubcategoryButton, because a room type and a subcategory
    // are selected at the same time and neither replaces the other.
    static inline engine::Ref<DecorCategorySelection> selectedCategory;

    DecorSubcategories subcategories;
    RoomType roomType = RoomType::WallsFloors;
    engine::Ref<engine::UiImage> frame;
    engine::Ref<engine::UiButton> button;
    bool showSubcategories = true;
    engine::Ref<engine::Entity> selectedFrame;
    engine::Ref<HomeCustomizationUIController> catalogue;
};

/// The decor catalogue of the side panel: room types, subcategories, the grid of entries and the palette row.
class HomeCustomizationUIController : public engine::SingletonBehaviour<HomeCustomizationUIController> {
public:
    static constexpr int COLUMN_COUNT = 3;
    static constexpr float ANCHOR_WIDTH = 0.4f;
    static constexpr float SPACING_WIDTH_PERCENTAGE = 0.075f;
    // With auto this is a plain character pointer. Compare it through std::string, since ==
    // between two character pointers compares addresses and not text.
    static constexpr auto DRAGGABLE_PAINT_ID = "DraggablePaint";

    static void Describe(engine::Type<HomeCustomizationUIController>& type);

    void OpenCategory(RoomType room, DecorCategory category);
    // Takes no room type, so the category has to be read together with currentRoomType.
    void OpenSubcategory(DecorCategory category);
    void ReloadCategories();
    void LoadItems(RoomType room, DecorCategory category);
    void ShowItems();
    std::vector<DecorItemSO*> GetDecorItemsArray(DecorCategory category, RoomType room) const;

    /// Opens the entry's list and scrolls to it, with the palette row when the piece has more than one palette.
    void SelectItem(const std::string& itemId, const DecorColorPalette* palette);

    // The room and category are results, written through the references; the return value tells
    // whether they were found and may be used.
    bool SearchForCategoryById(const std::string& itemId, RoomType& room, DecorCategory& category) const;
    int SearchForItemNumberInOrderById(const std::string& itemId) const;
    // Looks for a cell, while SearchForItemSOById() looks for the catalogue entry. An entry can
    // exist without a live cell, so be ready for null here.
    DecorItem* SearchForItemById(const std::string& itemId) const;
    DecorItemSO* SearchForItemSOById(const std::string& itemId) const;

    void ShowCustomizationElements();
    void HideCustomizationElements();
    void EnableScrollRect();
    void DisableScrollRect();
    void EnableColorSelection();
    void DisableColorSelection();
    void InitUI();

    // Dereferences without a check, as Categories() does, so call it only once the reference is
    // set. Decorating(), Mode() and Drag() hand out pointers instead, and those can be null.
    VerticalGridInfiniteScrollView& InfiniteScrollView() const { return *infiniteScrollView; }
    DecorCategory CurrentCategory() const { return currentCategory; }
    RoomType CurrentRoomType() const { return currentRoomType; }
    engine::Vec2 CellSize() const { return cellSize; }
    // The vector is the caller's own copy, but the cells in it are not: don't keep the pointers
    // for longer than the cells live.
    std::vector<DecorItem*> LiveCells() const;
    ItemsSelectionController* Decorating() const { return decorating.Get(); }
    HomeAreaManager* Mode() const { return mode.Get(); }
    HomeAreaDragController* Drag() const { return drag.Get(); }
    DecorCategoriesController& Categories() const { return *categoriesController; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnSelectionChanged();
    void OnHandChanged();
    /// The furniture cells show at once that a piece placed or thrown away has filled the room or made room in it.
    void OnUpdate() override;

    engine::Ref<VerticalGridInfiniteScrollView> infiniteScrollView;
    engine::Ref<DecorCategoriesSO> categoriesData;
    engine::Ref<engine::UiRect> safeArea;
    std::vector<engine::Ref<engine::Entity>> customizationElements;
    std::vector<engine::Ref<engine::Entity>> playModeElements;
    engine::Ref<engine::Entity> customizationOpenButton;
    engine::Ref<engine::Entity> colorsSelectionScrollView;
    engine::Ref<ItemsSelectionController> decorating;
    engine::Ref<HomeAreaManager> mode;
    engine::Ref<DecorCategoriesController> categoriesController;
    engine::Ref<HomeAreaDragController> drag;
    engine::Ref<DecorColorTabsController> colorTabs;

    std::vector<InfiniteCellData> itemsToShow;
    // None tells that no category has been opened yet. The room type cannot tell this, since it
    // starts as a real one, WallsFloors.
    DecorCategory currentCategory = DecorCategory::None;
    RoomType currentRoomType = RoomType::WallsFloors;
    engine::Vec2 cellSize{360, 360};
    // Kept between frames, since a room turning full, or no longer full, can only be noticed
    // against the earlier answer.
    bool roomShownFull = false;
};

}  // namespace rozized
