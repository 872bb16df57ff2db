#pragma once

#include "items/model/click_action_base.h"
#include "platform/input/pointer.h"
#include "platform/scene/singleton_behaviour.h"

namespace engine {
class SpriteRenderer;
class UiRect;
}  // namespace engine

namespace rozized {

class AreaBoundsManager;
class ItemsSelectionController;
class ScrollController;

class DecorCategoriesSO;
class DecorColorPalette;
class DecorItemSO;
class HomeAreaManager;
class ItemBase;
class ItemDraggableBase;

/// The flip and discard buttons that float above the selected piece of decor and follow it. They show for whatever
/// the decorating selects, and their taps are its commands.
class ItemCustomizationCanvasController : public engine::Component {
public:
    static void Describe(engine::Type<ItemCustomizationCanvasController>& type);

    void ShowItemCustomizationCanvas(ItemBase& item);
    void HideCanvas();
    /// The buttons' taps: the decorating's commands.
    void OnFlipButtonClick();
    void OnDiscardButtonClick();
    bool IsShown() const;
    ItemBase* TargetItem() const { return targetItem; }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnSelectionChanged();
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
    engine::Ref<ItemsSelectionController> decorating;
    engine::Ref<AreaBoundsManager> area;
};

/// What the decorating mode works on, in one place: the selected piece, the entry pulled out of the catalogue and the
/// piece made from it, and the palette of either. The catalogue, its cells, the palette buttons, the flip and discard
/// buttons and the side panel listen to what it raises; whatever changes a piece goes through one of its commands,
/// and each marks the piece's record for saving.
class ItemsSelectionController : public engine::SingletonBehaviour<ItemsSelectionController> {
public:
    static void Describe(engine::Type<ItemsSelectionController>& type);

    ItemBase* GetSelectedItem() const { return selectedHomeAreaItem; }
    /// What the catalogue knows the selection by: a piece's template, a loose thing's id. Empty for none, and for
    /// decor without colours, which the catalogue does not look for.
    const std::string& SelectedId() const { return selectedId; }
    /// The entry of the selected piece, or of the one in hand; null for neither.
    DecorItemSO* Entry() const;
    /// The palette of the selected piece, or of the one in hand.
    DecorColorPalette* Palette() const { return palette; }
    bool IsSelectedColourable() const { return selectedColourable; }
    bool IsHolding() const { return hand.entry != nullptr; }
    /// The piece made from the entry in hand; null while its template is on its way, and once it is going.
    ItemDraggableBase* PieceInHand() const;
    bool IsSelectedItemDragged() const;
    ItemCustomizationCanvasController& Canvas() const { return *itemCanvasController; }

    /// False, changing nothing, outside the decorating mode, for an item that is dragged, or for the selected one.
    bool TryToSelect(ItemBase& item, bool expandSidebar);
    void TryToDeselectCurrentItem();
    /// Hides the buttons of `item` if it is the one selected; it stays selected.
    void TryToDeselectItem(ItemBase& item);

    /// A finger pulls `entry` out of the catalogue: the selection goes, and the entry is in hand until it is put
    /// down, unless another is still in hand (`free` false).
    void PullOut(const engine::Ref<DecorItemSO>& entry, const engine::Ref<DecorColorPalette>& chosen, bool free);
    /// The piece made from the entry in hand has come.
    void Made(ItemDraggableBase& piece);
    /// The finger that holds it has left the panel for the room.
    void IntoTheRoom();
    /// Lets go of what is in hand: into the room, where it is selected and saved from now on, or, with `keep` false,
    /// away. A drag whose piece never came puts down nothing.
    void PutDown(bool keep);
    /// Colours the selected piece; with none, only the palette changes.
    void Recolour(const DecorColorPalette& chosen);
    void Flip();
    void Discard();

    /// The selection has changed, or gone.
    engine::Event<> OnSelectionChanged;
    /// The palette of the selection has changed.
    engine::Event<> OnPaletteChanged;
    /// An entry has been taken in hand, or put down.
    engine::Event<> OnHandChanged;
    /// The side panel is wanted out (true), or out of the way.
    engine::Event<bool> OnPanelWanted;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDiscarding(ItemBase& item);
    bool Decorating() const;
    static void MarkForSaving(ItemBase& item);

    engine::Ref<DecorCategoriesSO> catalogue;
    engine::Ref<ItemCustomizationCanvasController> itemCanvasController;
    engine::Ref<HomeAreaManager> mode;
    engine::Ref<ScrollController> scroll;
    engine::Ref<ItemBase> selectedHomeAreaItem;
    std::string selectedId;
    bool selectedColourable = false;
    /// What a finger has pulled out of the catalogue, from the pull until it is put down.
    struct Hand {
        engine::Ref<DecorItemSO> entry;
        engine::Ref<ItemDraggableBase> piece;
    };
    Hand hand;
    engine::Ref<DecorColorPalette> palette;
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
