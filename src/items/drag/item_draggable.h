#pragma once

#include "items/avatars/avatar_body.h"
#include "items/drag/item_draggable_base.h"
#include "items/drag/placing.h"
#include "items/drag/savable_position_data.h"
#include "items/location/input_handler.h"
#include "items/model/click_action_base.h"

namespace rozized {

class BoundsCollider;
class ClickHandler;
class ClickPointerEvents;
class GroundCollider;
class PlacementCurveSO;

enum class HandPlacementPivot { Bottom, Center, Top };
enum class ClickActionsStartType { AutoInvoke, UseClickHandlers };

/// An item that can be picked up. A short press is a tap; holding it or moving the finger starts a drag.
class ItemDraggable : public ItemDraggableBase, public ILinkedItem {
public:
    using Template = engine::Template<ItemDraggable>;

    static void Describe(engine::Type<ItemDraggable>& type);

    static ItemDraggable& InstantiateAndStartAction(const Template& source, engine::Vec3 spawnPos, ActionBase& action);
    /// At the other item's position and in its container.
    static ItemDraggable& InstantiateAndInheritParams(const Template& source, const ItemBase& inheritFrom);
    static ItemDraggable& InstantiateItemAtTargetPos(const Template& source, engine::Vec2 startPos,
                                                     engine::Vec2 targetPos);
    /// Raised when any item has been picked up, once it follows the finger; menus that a drag closes listen to it.
    static inline engine::Event<ItemDraggable&> OnAnyDragStarted;

    // Touch. Others may call these to hand the item a press that began elsewhere.

    virtual void OnPointerDown(const engine::PointerEvent& event);
    virtual void OnDrag(const engine::PointerEvent& event);
    virtual void OnPointerUp(const engine::PointerEvent& event);
    void SetPointerDownParams(const engine::PointerEvent& event);
    void ResetPointerDownParams() override;
    void EnterDraggingState() override;
    void ExitDraggingState() override;
    bool IsDragging() const override { return isDragging; }
    void SetPointerEventBlockState(bool blockEvents);

    // Placing without a drag

    void FindNewPlacement() override;
    void FindNewPlacementAtCameraCenter(engine::Vec2 offset) override;
    /// Searches at `targetPos`, and glides there from `startPos`.
    void FindPlacementAtTargetPos(engine::Vec2 startPos, engine::Vec2 targetPos);
    void DropItemWithOffset(engine::Vec2 dropOffset) override;
    /// Where the next glide starts. A start point given to FindPlacementAtTargetPos is used up by this.
    engine::Vec2 GetOriginPosition();
    /// Ends the glide or bounce that the item is in, without its placed events.
    void StopRunningPlacement();
    void UpdateLastValidPosition();
    /// Takes the end of the glide that is starting for where the item rests, so that a save in the middle of the
    /// glide keeps it where it lands. `target` is local to the item's parent.
    void UpdateLastValidPositionToLanding(ItemsContainer* container, engine::Vec2 target);
    void PrepareItemForNextState();

    std::string GetItemsName() const override;
    void StartInteractionFromOutside(ActionBase& action) override;
    void StopActiveInteraction(ActionBase& action) override;
    void DisableClicks() override;
    void EnableClicks() override;
    void DestroyItem(bool findNewChildPlacement = false) override;

    InputHandler& GetInputHandler() { return inputHandler; }
    IItemInteractions& GetInteractionsController() const { return *interactionsController; }
    BoundsCollider& GetBoundsCollider() const { return *boundsCollider; }
    GroundCollider& GetGroundCollider() const { return *groundCollider; }
    ItemSpriteRenderersOriginal* GetItemSpriteRenderers() const override { return itemSpriteRenderersOriginal; }
    engine::Entity* VisualContainer() const { return visualContainer; }
    const std::vector<engine::Ref<ClickPointerEvents>>& GetClickPointerEvents() const { return clickPointerEvents; }
    const std::vector<engine::Ref<ClickActionBase>>& GetClickActions() const { return clickActions; }
    /// T is a class or an interface; null when there is none.
    template <class T>
    T* GetClickActionOfType() const {
        for (ClickActionBase* action : clickActions) {
            if (T* match = dynamic_cast<T*>(action)) return match;
        }
        return nullptr;
    }
    /// An interface never matches.
    template <class T>
    bool HasClickActionOfType() const {
        return std::is_base_of_v<ClickActionBase, T> && GetClickActionOfType<T>();
    }

    engine::Vec2 CustomHandPlacementOffset{};
    HandPlacementPivot handPlacementPivot = HandPlacementPivot::Center;
    /// Where the item last rested; the save system puts it back there before it writes.
    std::optional<SavablePositionData> LastValidPosition;
    /// For the next glide; 0 and null stand for the preset's.
    float NextPlacementSpeedOverride = 0;
    engine::Ref<PlacementCurveSO> NextPlacementCurveOverride;

protected:
    void OnWire() override;
    void OnValidate(engine::Problems& problems) override;
    void OnCreate() override;
    void OnDestroy() override;
    /// Runs only while a press is held, unless a derived class switches updating on.
    void OnUpdate() override;
    void FollowPress(const engine::PointerEvent& press) override { SetPointerDownParams(press); }

private:
    friend class PlacementBase;

    void OnPlaced();
    void PrepareForPlacement();
    void LogSpawned() const;

    engine::Ref<engine::Entity> visualContainer;
    engine::Ref<BoundsCollider> boundsCollider;
    engine::Ref<GroundCollider> groundCollider;
    ClickActionsStartType clickActionsStartType = ClickActionsStartType::AutoInvoke;
    engine::Ref<IItemInteractions> interactionsController;
    engine::Ref<ItemSpriteRenderersOriginal> itemSpriteRenderersOriginal;
    std::vector<engine::Ref<ClickHandler>> clickHandlers;
    std::vector<engine::Ref<ClickActionBase>> clickActions;
    std::vector<engine::Ref<ClickPointerEvents>> clickPointerEvents;

    bool isClicked = false;
    bool isDragging = false;
    float pointerDownTime = -std::numeric_limits<float>::infinity();
    std::optional<engine::Vec2> placeStartPos;
    engine::Ref<IRunningPlacement> runningPlacement;
    InputHandler inputHandler;
};

}  // namespace rozized
