#pragma once

#include "platform/engine.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace rozized {

/// A component that draws more pictures on its item at run time, which a copy of the item's looks must show too.
class IVisualHolder {
public:
    virtual ~IVisualHolder() = default;

    virtual std::vector<engine::Ref<engine::SpriteRenderer>> GetSpriteRenderers() const = 0;
    /// For each copied picture; null leaves it as it is.
    virtual std::optional<int> GetSortingOrder() const { return std::nullopt; }
    virtual std::optional<engine::Vec2> GetCustomScale() const { return std::nullopt; }
};

}  // namespace rozized
