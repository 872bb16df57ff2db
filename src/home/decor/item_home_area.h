#pragma once

#include "home/surfaces/decor_piece.h"
#include "items/drag/item_draggable_base.h"
#include "items/drag/savable_position_data.h"
#include "items/location/input_handler.h"

namespace rozized {

class BoundsCollider;
class ClickHandler;
class ClickPointerEvents;
class HomeAreaItemPlacementBase;
class HomeAreaSavableComponent;
class SavableStaticItem;

class ItemHomeArea;

/// The decorating mode, as its pieces ask it: whether it is on, and the list of the pieces that it switches. The
/// home's manager of the mode answers, as the room that the pieces stand in.
class IDecoratingMode : public IHomeRoom {
public:
    virtual bool IsInCustomizationMode() const = 0;
    virtual void AddHomeAreaItemToItemsList(ItemHomeArea& item) = 0;
    /// The world's x from which the side panel covers the view while it is out; none while it is aside.
    virtual std::optional<float> PanelCoversFrom() const = 0;

    /// Null outside the home.
    static IDecoratingMode* Current() { return dynamic_cast<IDecoratingMode*>(IHomeRoom::Current().Get()); }
};

/// A piece of home decor. In play mode it is a fixed thing of the room; in the decorating mode it can be picked up,
/// and wherever it is let go its placement finds it a place.
class ItemHomeArea : public ItemDraggableBase, public IDecorPiece {
public:
    static void Describe(engine::Type<ItemHomeArea>& type);

    /// Switches between the tap handlers and touch areas of the two modes.
    void EnableCustomizationMode(bool enable);
    void FindNewPlacementAtCameraCenter(engine::Vec2 offset) override;
    engine::Vec2 FindAvailablePlacementPos() const override;
    /// For decor that the catalogue has just made: it is saved from now on, under a new id.
    void UpdateSavableComponent(const std::string& path) override;
    void DestroyItem(bool findNewChildPlacement = false) override;

    void EnterDraggingState() override;
    void ExitDraggingState() override;
    void ResetPointerDownParams() override;
    bool IsDragging() const override { return isDragging; }
    bool IsDragged() const { return isDragging; }

    /// The finger of a press that began elsewhere, which a drag then follows.
    void FollowPointer(const engine::PointerEvent& event) { inputHandler.SetTouchId(event); }
    /// A finger that went down on the piece in the decorating mode is still down.
    bool IsPressed() const { return isClicked; }
    void OnPointerDown(const engine::PointerEvent& event);
    void OnPointerUp(const engine::PointerEvent& event);
    void OnDrag(const engine::PointerEvent& event);

    ItemSpriteRenderersOriginal* GetItemSpriteRenderers() const override { return itemSpriteRenderersOriginal; }
    engine::Entity* VisualContainer() const { return visualContainer; }
    class SavableStaticItem& SavableStaticItem() const override { return *savableStaticItem; }
    HomeAreaSavableComponent& SavableComponent() const { return *savableComponent; }
    HomeAreaItemPlacementBase& PlacementController() const { return *placementController; }

    std::optional<SavablePositionData> LastValidPosition;

protected:
    void OnWire() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void FollowPress(const engine::PointerEvent& press) override { FollowPointer(press); }

private:
    void OnPlaced();
    void PlaceInView();
    void SetObstacleColliders();
    void ResetObstacleColliders();
    bool InCustomizationMode() const;
    void Feed(ClickPointerEvents& events);

    engine::Ref<BoundsCollider> areaBoundsCollider;
    engine::Ref<HomeAreaItemPlacementBase> placementController;
    std::vector<engine::Ref<ClickPointerEvents>> customizationModeClickPointerEvents;
    std::vector<engine::Ref<ClickPointerEvents>> playModeClickPointerEvents;
    engine::Ref<engine::Entity> visualContainer;
    std::vector<engine::Ref<ClickHandler>> playModeClickHandlers;
    std::vector<engine::Ref<ClickHandler>> customizationModeClickHandlers;
    engine::Ref<ItemSpriteRenderersOriginal> itemSpriteRenderersOriginal;
    engine::Ref<class SavableStaticItem> savableStaticItem;
    engine::Ref<HomeAreaSavableComponent> savableComponent;

    bool isClicked = false;
    bool isDragging = false;
    float pointerDownTime = 0;
    engine::Vec2 pickedUpAt{0};
    InputHandlerDraggable inputHandler;
};

}  // namespace rozized
