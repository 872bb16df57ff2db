#pragma once

#include <functional>

#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace engine {
class Camera;
class UiRect;
}  // namespace engine

namespace rozized {

class ItemsSelectionController;
class HomeCustomizationUIController;
class HomeAreaManager;

class DecorColorPalette;
class DecorIcon;
class DecorItemSO;
class ItemDraggableBase;

/// The picture of an entry that follows the finger while it is still over the panel.
class DraggableDecorIcon : public engine::Component {
public:
    static void Describe(engine::Type<DraggableDecorIcon>& type);

    /// It follows the finger of `press`, whichever others are down.
    void SetIcon(const DecorItemSO& item, const engine::PointerEvent& press);
    void UpdateSelectedItemIconColor(const DecorColorPalette* palette);
    void DisableIcon();
    DecorIcon& Icon() const { return *decorIcon; }

private:
    void OnLateUpdate() override;
    void FollowMouse();

    engine::Ref<DecorIcon> decorIcon;
    engine::Ref<engine::UiRect> rectTransform;
    float yOffset = 120;
    bool isDragging = false;
    int fingerId = 0;
};

/// What brings catalogue entries into the room by a finger: the panel's edge, its bin and the icon that follows.
class HomeAreaDragControllerBase : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(engine::Type<HomeAreaDragControllerBase>& type);

    void OnBeginDrag(const engine::PointerEvent& event) override { startDragPosition = event.position; }
    virtual void StartDrag(DecorItemSO& item, const std::string& prefabName, const engine::PointerEvent& press,
                           DecorColorPalette* palette) = 0;
    virtual void OnDragEnd() {}

protected:
    enum class SpawnPoint { Finger, ViewMiddle };

    /// The one way a catalogue entry comes into the room: once the template `prefabName` of `entry` has come, a piece
    /// of it is made under the finger or in the middle of the view. Null when the template cannot be had, when the
    /// entry has gone meanwhile, or when `stillWanted` says no by then.
    engine::Task<ItemDraggableBase*> BringIn(engine::Ref<DecorItemSO> entry, std::string prefabName, SpawnPoint at,
                                             std::function<bool()> stillWanted = {});
    /// The template of that name, as this kind of drag brings it.
    virtual engine::Task<ItemDraggableBase*> LoadPrefab(engine::Ref<DecorItemSO> item, std::string name) = 0;
    /// The stats of a placement: the entry chosen in the room type open (once, or each time), and the counts of
    /// placements, sent up to `limit` times.
    void SendPlacementAnalytics(const std::string& itemName, bool placedByDragging, bool everyTime, int limit) const;

    engine::Vec2 GetMousePosition() const;
    /// The finger is right of the panel's left edge.
    bool IsMouseOverUI() const;
    bool HasDragStopped() const;
    bool IsMouseOverUIElement(const engine::Entity& element) const;
    engine::Vec3 GetWorldPositionFromUI(const engine::UiRect& rect) const;
    /// For paint, wallpaper and flooring: the preview shows the entry's first picture, and the paint its covering.
    static void SetupPaintPreview(ItemDraggableBase& item, const DecorItemSO& entry);

    engine::Ref<DraggableDecorIcon> draggableDecorIcon;
    engine::Ref<engine::UiRect> leftEdgeUI;
    engine::Ref<engine::UiRect> dragCancelationUIElement;
    engine::PointerEvent pointerEventData;
    bool hasDragStarted = false;
    bool isDraggingInWorldSpace = false;
    bool isDragingOverCancelArea = false;
    engine::Ref<DecorItemSO> decorItemSO;
    engine::Ref<ItemsSelectionController> decorating;
    engine::Ref<HomeCustomizationUIController> panel;
    engine::Vec2 startDragPosition{0};
};

/// Brings catalogue entries into the room: pulled out of the panel with a finger, or put in front of the camera by a
/// tap. What it brings is saved from then on.
class HomeAreaDragController : public HomeAreaDragControllerBase {
public:
    static constexpr auto ITEMS_PATH = "Assets/Prefabs/Item/HomeAreaItems/Draggable/";
    static constexpr float WALL_ITEMS_OFFSET = 5;
    static constexpr float SPAWN_RADIUS = 2;

    static void Describe(engine::Type<HomeAreaDragController>& type);

    /// A finger pulls `entry` out of the catalogue: the decorating has it in hand, and a piece of it follows the
    /// finger. Nothing comes while another drag is under way.
    engine::Task<> PullOut(engine::Ref<DecorItemSO> entry, std::string prefabName, engine::PointerEvent press,
                           engine::Ref<DecorColorPalette> chosen);
    /// A tap on `entry`: a piece of it comes in front of the camera, selected and saved.
    engine::Task<> TapIn(engine::Ref<DecorItemSO> entry, engine::Ref<DecorColorPalette> chosen);
    /// Hands `item` to the decorating, which holds it from now on; while another drag is under way only the
    /// selection goes, and nothing comes. Gives the piece that the finger then holds, or null when the drag ended
    /// before its template came.
    engine::Task<ItemDraggableBase*> StartInitialDrag(DecorItemSO& item, const std::string& prefabName,
                                                      const engine::PointerEvent& press, DecorColorPalette* palette);
    /// Gives the piece made, saved from now on; null when its template cannot be had or the mode has ended.
    engine::Task<ItemDraggableBase*> SpawnItemAtCameraCenter(DecorItemSO& item, DecorColorPalette* palette);
    void StartDrag(DecorItemSO& item, const std::string& prefabName, const engine::PointerEvent& press,
                   DecorColorPalette* palette) override {
        (void)StartInitialDrag(item, prefabName, press, palette);
    }
    void StartDragInWorldSpace();
    void OnDragEnd() override;

    static std::string GetFullPath(const std::string& name, bool isDraggable);
    /// The view width's quarter left of the middle, higher for what hangs on the wall.
    static engine::Vec3 GetSpawnPositionOffset(const DecorItemSO& item, const ItemDraggableBase& prefab);

    bool IsDragInProgress() const { return hasDragStarted || isDraggingInWorldSpace; }
    ItemDraggableBase* CurrentItem() const { return currentItem; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    engine::Task<ItemDraggableBase*> LoadPrefab(engine::Ref<DecorItemSO> item, std::string name) override;
    engine::Task<ItemDraggableBase*> BeginDrag(std::string prefabName, engine::Ref<DecorColorPalette> palette,
                                               int drag);
    /// Gives a piece made from `item` the palette chosen, or the entry's first; says which it was.
    DecorColorPalette* ChangeItemsColor(ItemDraggableBase& made, const DecorItemSO& item, DecorColorPalette* palette);
    /// Saves the piece from then on, as one made from `item`.
    void AddItemDataToSaveManager(ItemDraggableBase& made, const DecorItemSO& item);
    void SendAnalytics(const DecorItemSO& item, bool placedByDragging);
    /// Ends a drag: the flags, the icon, and what the decorating holds.
    void EndDrag(bool keep);

    engine::Ref<ItemDraggableBase> currentItem;
    /// Counts drags, so that a template that comes after its drag has ended makes nothing.
    int dragNumber = 0;
    engine::Ref<HomeAreaManager> mode;
};

}  // namespace rozized
