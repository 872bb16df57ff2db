#pragma once

#include "platform/engine.h"

namespace rozized {

class ClickPointerEvents;
class ItemBase;
class ItemsContainer;
class OverlapInteraction;
class PlacementBase;

/// A bin: it swallows what is dropped in (which stays inside, hidden), throws avatars straight back out, and gives
/// items back when one of its parts is tapped.
class TrashBinController : public engine::Component {
public:
    struct ClickableColliders {
        static void Describe(engine::Type<ClickableColliders>& type);
        engine::Ref<ClickPointerEvents> clickPointerEvents;
        int throwOutAmount = 1;
    };
    struct ReturnArea {
        static void Describe(engine::Type<ReturnArea>& type);
        engine::Ref<engine::Entity> leftPoint, rightPoint;
    };

    static void Describe(engine::Type<TrashBinController>& type);

    ItemsContainer& GetItemsContainer() const { return *container; }
    /// Throws out up to `amount` items, the last one in first.
    void ThrowOut(int amount);

    engine::Event<ItemBase&> OnItemPlacedToTrashBin;
    /// For each item that a tap throws out, with the number that the tap throws.
    engine::Event<int> OnItemsRemoved;

private:
    void OnCreate() override;
    void OnItemPlacementStart(ItemBase& item, bool onSceneStart);
    engine::Vec2 RandomReturnPosition() const;

    float scaleDuration = 0.5f;
    engine::Ref<ItemsContainer> container;
    engine::Ref<PlacementBase> placement;
    engine::Ref<OverlapInteraction> overlap;
    std::vector<ClickableColliders> clickableColliders;
    std::vector<ReturnArea> returnAreas;
};

}  // namespace rozized
