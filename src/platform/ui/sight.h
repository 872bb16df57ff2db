#pragma once

#include "platform/render/sorting.h"

namespace engine {

/// A picture that is drawn over part of the world, as its rectangle there.
struct Cover {
    Rect area;
    const Entity* by = nullptr;
};

/// Where an object's picture is drawn, and the place in the drawing order of its hindmost part.
struct Picture {
    Rect area;
    SortKey key;
};

/// Of what its own renderer draws, or, when it has none, of all that it draws below it together; nothing when it
/// draws nothing that hides what lies behind it.
std::optional<Picture> PictureOf(const Entity& entity);

/// What is drawn over `area` of the world in front of a picture that is sorted at `key`: the pictures of the world
/// sorted in front of it, and the images of the interfaces over the main camera's view, which lie over all of the
/// world. What `own` or anything below it draws is left out.
std::vector<Cover> CoversOver(const Rect& area, const SortKey& key, const Entity* own);

}  // namespace engine
