#pragma once

#include "items/model/item_base.h"

// For OnWire: finding the components of the item that a component belongs to.
namespace rozized {

namespace item_wiring {

template <class T>
void Collect(const engine::Entity& entity, std::vector<engine::Ref<T>>& found) {
    for (T* match : entity.GetComponents<T>()) found.emplace_back(match);
    for (const engine::Entity* child : entity.Children()) {
        if (!child->GetComponent<ItemBase>()) Collect(*child, found);
    }
}

}  // namespace item_wiring

/// Every T of the nearest item at or above `member`: depth first, inactive objects included, nested items left out.
template <class T>
std::vector<engine::Ref<T>> FindAllInItem(const engine::Component& member) {
    std::vector<engine::Ref<T>> found;
    if (const auto* item = member.GetEntity().GetComponentInParent<ItemBase>()) {
        item_wiring::Collect(item->GetEntity(), found);
    }
    return found;
}

/// Points `field` at the item's first T, unless content has set it.
template <class T>
void WireFromItem(const engine::Component& member, engine::Ref<T>& field) {
    if (field) return;
    if (const auto found = FindAllInItem<T>(member); !found.empty()) field = found.front();
}

}  // namespace rozized
