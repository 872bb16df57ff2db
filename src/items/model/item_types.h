#pragma once

namespace rozized {

enum class ItemType { None = -1, Default, Food, Avatar, Pet, WhippedCream, StylingItem, PackagedFood = 7 };

enum class ItemDisableType { None, DisableInteractions, DisableClicks, DisableBoth, DisableObject, DisableDragging };

enum class ItemRotation { Horizontal, Vertical };

/// Marks whatever keeps an item busy; the drag controllers do.
class IItemState {
public:
    virtual ~IItemState() = default;
};

/// An action whose particles its item starts and stops.
class IParticlePlayable {
public:
    virtual ~IParticlePlayable() = default;
    virtual void PlayParticles() = 0;
    virtual void StopParticles() = 0;
};

}  // namespace rozized
