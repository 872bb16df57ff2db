#pragma once

#include "platform/engine.h"

namespace rozized {

class ItemBase;
class ItemDraggable;
class ItemSpriteRenderersClone;

/// The delivery station's screen: a row of pictures of the ordered items, with a tick on each one that lies on the
/// order belt.
class DeliveryScreenController : public engine::Component {
public:
    struct Row {
        engine::Vec2 slot;
        std::vector<float> centres;
    };

    static void Describe(engine::Type<DeliveryScreenController>& type);

    /// Sorts the list by item id; an empty list leaves the pictures as they are.
    void SpawnOrderItems(std::vector<ItemDraggable*>& items);
    void UpdateOrderStatus(const std::vector<ItemBase*>& items);
    int CheckMarkCount() const { return static_cast<int>(checkMarks.size()); }
    int PictureCount() const { return static_cast<int>(orderVisuals.size()); }

    /// Where `count` pictures stand between `fromX` and `toX`: smaller the more there are, and closer together
    /// when the row is short. A single picture stands in the middle.
    static Row LayoutRow(int count, float fromX, float toX, float preferredSpacing, float itemSizeReductionFactor,
                         engine::Vec2 maxSize);

private:
    void Clear();

    float preferredSpacing = 0.4f;
    float itemSizeReductionFactor = 0.1f;
    float checkMarkScale = 1.5f;
    engine::Vec2 maxSize{2, 2};
    engine::Template<> checkMarkPrefab;
    engine::Ref<engine::Entity> checkMarksContainer, orderItemsContainer, orderStartPos, orderEndPos;

    std::vector<engine::Ref<engine::Entity>> checkMarks;
    std::vector<engine::Ref<ItemSpriteRenderersClone>> orderVisuals;
    std::vector<std::pair<std::string, std::vector<engine::Ref<ItemSpriteRenderersClone>>>> orderItemVisualsDict;
};

}  // namespace rozized
