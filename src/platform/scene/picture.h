#pragma once

#include "platform/scene/entity.h"

namespace engine {

/// A component that shows something of a known size, to which colliders can be fitted.
class Picture {
public:
    virtual ~Picture() = default;

    /// In its entity's space; null while it shows nothing.
    virtual std::optional<Rect> PictureRect() const = 0;
};

/// Around the pictures at and below `root`, without those of inactive children, in the space of `space`.
std::optional<Rect> PictureBounds(const Entity& root, const Entity& space);

}  // namespace engine
