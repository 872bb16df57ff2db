#pragma once

#include "items/model/click_action_base.h"
#include "platform/scene/singleton_behaviour.h"

namespace engine {
class SpriteRenderer;
class UiRect;
}  // namespace engine

namespace rozized {

class ItemBase;

/// The flip and discard buttons that float above the selected piece of decor and follow it.
class ItemCustomizationCanvasController : public engine::Component {
public:
    static void Describe(engine::Type<ItemCustomizationCanvasController>& type);

    void ShowItemCustomizationCanvas(ItemBase& item);
    void HideCanvas();
    void OnFlipButtonClick();
    void OnDiscardButtonClick();
    bool IsShown() const;
    ItemBase* TargetItem() const { return targetItem; }

private:
    void OnLateUpdate() override;
    void SetupCanvas(ItemBase& item);
    void FindCanvasOffset();
    float FindYPosition() const;

    engine::Ref<engine::Entity> buttonsParent;
    float yOffset = 0.5f;
    float canvasLerpDuration = 0.25f;
    engine::Ref<engine::UiRect> flipButtonRect;
    engine::Ref<ItemBase> targetItem;
    bool isPositionTrackingEnabled = false;
    engine::Ref<engine::SpriteRenderer> highestSpriteRenderer;
    engine::Vec2 canvasOffset{0};
};

/// Which one piece of decor the decorating mode works on.
class ItemsSelectionController : public engine::SingletonBehaviour<ItemsSelectionController> {
public:
    static void Describe(engine::Type<ItemsSelectionController>& type);

    /// False, changing nothing, outside the decorating mode, for an item that is dragged, or for the selected one.
    bool TryToSelect(ItemBase& item, bool expandSidebar);
    void TryToDeselectCurrentItem();
    bool IsSelectedItemDragged() const;
    void HideCustomizationCanvas() { itemCanvasController->HideCanvas(); }
    void TryToDeselectItem(ItemBase& item);
    ItemBase* GetSelectedItem() const { return selectedHomeAreaItem; }
    void ShowItemCustomizationCanvasIfNeeded(ItemBase& item);
    ItemCustomizationCanvasController& Canvas() const { return *itemCanvasController; }

private:
    engine::Ref<ItemCustomizationCanvasController> itemCanvasController;
    engine::Ref<ItemBase> selectedHomeAreaItem;
};

/// Lets a loose item of the home be selected with a tap in the decorating mode.
class HomeAreaSelectionController : public engine::Component {
public:
    static void Describe(engine::Type<HomeAreaSelectionController>& type);

private:
    void OnStart() override;
    void Select();

    engine::Ref<ItemBase> selfItem;
};

/// A tap on this drops the selection.
class HomeAreaDeselectionController : public ClickActionBase {
public:
    void ExecuteClickAction() override;
    void CancelClickAction() override {}
};

}  // namespace rozized
