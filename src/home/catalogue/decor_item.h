#pragma once

#include "dressup/grid/infinite_cell.h"
#include "platform/input/pointer.h"

namespace rozized {

class DecorColorButton;
class DecorColorPalette;
class DecorIcon;
class DecorItemSO;
class HomeAreaManager;
class HomeCustomizationUIController;
class ItemsSelectionController;

/// A cell of the decor catalogue. A sideways drag pulls its entry out into the room, and a tap puts one in front of
/// the camera.
class DecorItem : public InfiniteCell, public engine::PointerHandler {
public:
    static constexpr float DEFAULT_ICON_HEIGHT = 360;
    static constexpr float ICON_SCALE_IN_DURATION = 0.3f;
    static constexpr float HORIZONTAL_DRAG_TOLERANCE_IN_DEGREES = 30;
    static constexpr float MINIMUM_DISTANCE_FOR_DRAG = 20;
    static constexpr int SPAWNED_ITEMS_LIMIT = 300;
    /// How a furniture cell looks while the room is full, and how long a refused cell shakes.
    static constexpr float FULL_ALPHA = 0.45f;
    static constexpr float REFUSAL_DURATION = 0.5f;

    static void Describe(engine::Type<DecorItem>& type);

    /// Loose items and decor that the room of `mode` holds.
    static int GetAllItemsCount(const HomeAreaManager* mode);
    /// Those of the room whose catalogue shows this cell.
    int GetAllItemsCount() const;
    static bool IsDragValid(float angleDegrees);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void InvokeSelected() override { OnSelected(); }
    void PlayScaleInAnimation() override;
    void UpdateIconColorPalette(const DecorColorPalette& palette);
    /// A furniture cell fades while the room is full, and comes back once it is not.
    void ShowFull(bool full);
    /// Its entry is that of the piece the decorating has selected.
    bool IsSelected() const;

    DecorItemSO* ItemBaseSO() const { return itemBase; }
    const std::string& PrefabName() const { return itemPrefabName; }
    DecorIcon& Icon() const { return *decorIcon; }

protected:
    void OnStart() override;
    void OnDataChanged() override;
    void OnSelected() override;

private:
    /// The catalogue whose grid shows the cell, and what the catalogue works with; null for a cell shown elsewhere.
    HomeCustomizationUIController* Catalogue() const;
    ItemsSelectionController* Decorating() const;
    void OnCellPressed(const engine::PointerEvent& event);
    /// Watches the finger that pressed, whichever others are down or lift meanwhile.
    engine::Routine DetectDrag(int fingerId);
    void OnDragStarted();
    void OnSelectionChanged();
    void OnPaletteChanged();
    void ShowSelectedPalette();
    float IconScale() const;
    bool IsRefused(bool surfacesAllowed);
    /// The room is full: every furniture cell fades, and this one shakes its head.
    void ShowRefusal();

    engine::Ref<DecorIcon> decorIcon;
    engine::Ref<engine::Entity> selectedIndicator;
    engine::Ref<DecorColorButton> colorIndicator;
    engine::Ref<engine::Entity> draggableIndicator;

    engine::Vec2 startDragPosition{0};
    engine::Vec2 currentDragPosition{0};
    bool isTryingToStartDrag = false;
    engine::PointerEvent dragEventData;
    engine::Ref<DecorColorPalette> selectedColorPalette;
    engine::Ref<DecorItemSO> itemBase;
    std::string itemPrefabName;
    mutable engine::Ref<HomeCustomizationUIController> catalogue;
    engine::RoutineHandle detection;
    engine::Tween iconScale;
    engine::Tween refusal;
};

}  // namespace rozized
