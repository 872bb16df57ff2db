/*
 * Keeps the container of an item together with its position and local position, read from an
 * entity or given by the caller.
 */
#pragma once

#include "platform/engine.h"

namespace rozized {

class ItemsContainer;

/// Where an item has rested.
struct SavablePositionData {
    // Both positions are copied here, so later moves of the item leave the record alone.
    SavablePositionData(const engine::Entity& item, engine::Ref<ItemsContainer> container)
        : itemsContainer(container), position(item.Position()), localPosition(item.LocalPosition()) {}
    SavablePositionData(engine::Ref<ItemsContainer> container, engine::Vec3 position, engine::Vec3 localPosition)
        : itemsContainer(container), position(position), localPosition(localPosition) {}

    engine::Ref<ItemsContainer> itemsContainer;
    engine::Vec3 position;
    engine::Vec3 localPosition;
};

}  // namespace rozized
