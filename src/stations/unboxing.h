#pragma once

#include "platform/engine.h"

namespace engine {
class ParticleEmitter;
}

namespace rozized {

class ItemBase;
class ItemDraggable;
class ItemsContainer;

/// How gift boxes of every station open: the box shrinks away and what comes out grows in its place.
class Unboxing {
public:
    /// Notes where the box lies and how it is drawn, switches it off, drops what is stacked on it and takes it out of
    /// the saved state.
    explicit Unboxing(ItemDraggable& box);

    /// Shrinks the box over `duration` and destroys it, with a sound and, when there are any, particles.
    void RemoveBox(float duration, engine::Ease ease, const engine::Template<engine::ParticleEmitter>& particles);

    /// From nothing to its full size, untouchable until it is there.
    static void GrowIn(ItemBase& item, float duration, engine::Ease ease);

private:
    engine::Ref<ItemDraggable> box;
    int sortingOrder = 0;
    int sortingLayer = 0;
    engine::Ref<ItemsContainer> container;
};

}  // namespace rozized
