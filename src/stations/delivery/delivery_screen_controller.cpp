/*
 * Shows an order as a row of pictures and ticks those whose items are present. SpawnOrderItems
 * replaces the row and files each picture under its item id in orderItemVisualsDict;
 * UpdateOrderStatus then looks up ids there to place the ticks. It has to run again after a new
 * row is spawned, as Clear removes the old ticks.
 */
#include "stations/delivery/delivery_screen_controller.h"

#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/model/item_sprite_renderers_original.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DeliveryScreenController);

void DeliveryScreenController::Describe(Type<DeliveryScreenController>& type) {
    using Self = DeliveryScreenController;
    type.Field("preferredSpacing", &Self::preferredSpacing);
    type.Field("itemSizeReductionFactor", &Self::itemSizeReductionFactor);
    type.Field("checkMarkScale", &Self::checkMarkScale);
    type.Field("maxSize", &Self::maxSize);
    type.Field("checkMarkPrefab", &Self::checkMarkPrefab).Required();
    type.Field("checkMarksContainer", &Self::checkMarksContainer).Required();
    type.Field("orderItemsContainer", &Self::orderItemsContainer).Required();
    type.Field("orderStartPos", &Self::orderStartPos).Required();
    type.Field("orderEndPos", &Self::orderEndPos).Required();
    type.Method("CheckMarkCount", &Self::CheckMarkCount);
    type.Method("PictureCount", &Self::PictureCount);
}

DeliveryScreenController::Row DeliveryScreenController::LayoutRow(int count, float fromX, float toX, float spacing,
                                                                  float reduction, Vec2 maxSize) {
    Row row;
    if (count <= 0) return row;
    const float n = static_cast<float>(count);
    const float available = toX - fromX;
    // Each further picture shrinks all of them by the same amount, so reduction * (n - 1) must
    // stay below 1 for the size to be positive.
    const float scale = 1 - reduction * (n - 1);
    row.slot = maxSize * scale;
    float gap = spacing;
    float total = row.slot.x * n + gap * (n - 1);
    // Only the gap gives way, and it can go below zero, so that pictures overlap. Three slots of
    // 1.6 with gaps of 0.4 need 5.6; in a width of 5 the gap becomes 0.1. The count test avoids
    // dividing by zero for a single picture.
    if (total > available && count > 1) {
        gap = (available - row.slot.x * n) / (n - 1);
        total = available;
    }
    for (int i = 0; i < count; ++i) {
        // Any width left over is split between both sides. From 0 to 6 with those three slots, the
        // centres are 1, 3 and 5.
        row.centres.push_back(fromX + (available - total) / 2 + row.slot.x / 2 +
                              static_cast<float>(i) * (row.slot.x + gap));
    }
    return row;
}

void DeliveryScreenController::Clear() {
    for (const auto& mark : checkMarks) {
        if (mark) Destroy(*mark);
    }
    for (const auto& visual : orderVisuals) {
        if (visual) visual->DestroyDuplicateVisual();
    }
    checkMarks.clear();
    orderVisuals.clear();
    // These references point to the same pictures as orderVisuals, which are already destroyed
    // above, so clearing is enough.
    orderItemVisualsDict.clear();
}

void DeliveryScreenController::SpawnOrderItems(std::vector<ItemDraggable*>& items) {
    if (items.empty()) return;
    Clear();
    // This reorders the caller's own list and puts items with the same id side by side.
    std::ranges::sort(items, {}, [](const ItemDraggable* item) { return item->GetOriginalItemID(); });
    const Vec3 start = orderStartPos->Position();
    const Row row = LayoutRow(static_cast<int>(items.size()), start.x, orderEndPos->Position().x, preferredSpacing,
                              itemSizeReductionFactor, maxSize);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemSpriteRenderersOriginal* sprites = items[i]->GetItemSpriteRenderers();
        // The row was laid out for the whole list, so an item without sprites leaves its slot
        // blank and the others keep their places.
        if (!sprites) continue;
        ItemSpriteRenderersClone& visual =
            sprites->CreateDuplicateVisual(orderItemsContainer, Vec3(row.centres[i], start.y, 0));
        visual.FitToSize(items[i]->GetBoundsCollider().GetSize(false), row.slot);
        orderVisuals.emplace_back(&visual);
        const std::string id = items[i]->GetOriginalItemID();
        auto entry = std::ranges::find(orderItemVisualsDict, id, &decltype(orderItemVisualsDict)::value_type::first);
        // insert may move the storage, so the iterator it returns replaces the old one.
        if (entry == orderItemVisualsDict.end()) entry = orderItemVisualsDict.insert(entry, {id, {}});
        entry->second.emplace_back(&visual);
    }
}

void DeliveryScreenController::UpdateOrderStatus(const std::vector<ItemBase*>& items) {
    // The ticks are rebuilt from nothing on each call, so an item that has left loses its tick.
    for (const auto& mark : checkMarks) {
        if (mark) Destroy(*mark);
    }
    checkMarks.clear();
    std::vector<const ItemSpriteRenderersClone*> ticked;
    for (const ItemBase* item : items) {
        const std::string id = item->GetOriginalItemID();
        const auto entry =
            std::ranges::find(orderItemVisualsDict, id, &decltype(orderItemVisualsDict)::value_type::first);
        if (entry == orderItemVisualsDict.end()) continue;
        for (const auto& visual : entry->second) {
            // Each picture takes one tick at most. If two pictures share an id and three such
            // items are present, the first two items tick one each and the third finds none left.
            if (!visual || std::ranges::find(ticked, visual.Get()) != ticked.end()) continue;
            ticked.push_back(visual);
            Entity& mark = checkMarkPrefab.Instantiate({.parent = checkMarksContainer});
            mark.SetPosition(visual->Position());
            mark.SetLocalScale(mark.LocalScale() * checkMarkScale);
            checkMarks.emplace_back(&mark);
            // One item accounts for one picture, so the search ends at the first one it can tick.
            break;
        }
    }
}

}  // namespace rozized
