#pragma once

#include "items/avatars/animation_vocabulary.h"
#include "platform/skeleton/playback.h"

namespace engine {
class Entity;
}  // namespace engine

// What the item model asks of an avatar that arrives in a placement or holds an item. The avatar answers; the item
// core never includes it.
namespace rozized {

class AnimationData;
class ItemBase;

/// The animations of an avatar, as a placement plays its reaction on the avatar that arrives, or a held item plays
/// with the avatar that holds it.
class IAvatarAnimations {
public:
    virtual ~IAvatarAnimations() = default;

    /// Plays the definition unless it plays already, and gives what is then on its track; null when that is nothing.
    virtual engine::PlaybackPtr PlayUnlessPlaying(AnimationData& data) = 0;
};

/// An avatar's facing, as a spot with a direction or a held item turns it.
class IFacing {
public:
    virtual ~IFacing() = default;

    /// The default facing is to the right.
    virtual void SetToDefaultOrientation(bool isDefault) = 0;
};

/// An avatar's height, as a seat raises the avatar that sits on it by it. The avatar's saved form answers.
class IAvatarHeight {
public:
    virtual ~IAvatarHeight() = default;

    /// The offset of a placement for this avatar: a taller one is raised further.
    virtual engine::Vec2 GetAvatarOffsetByHeight(engine::Vec2 offset) const = 0;
};

/// Marks an item that an animation can put into an avatar's hand (LinkedItemsData): every draggable item.
class ILinkedItem {
public:
    virtual ~ILinkedItem() = default;
};

/// An item's action that turns the item the way of the avatar that holds it.
class IHeldFacing {
public:
    virtual ~IHeldFacing() = default;

    /// The object whose scale gives the avatar's facing; null when the item leaves the hand.
    virtual void SetAvatarPlaceholder(engine::Entity* placeholder, AnimatedBodyPart bodyPart) = 0;
};

/// A container that holds its item at a grip of its own, as an avatar's hand does.
class IItemGrip {
public:
    virtual ~IItemGrip() = default;

    /// Puts the item back at the grip, unless it is being dragged.
    virtual void FitToGrip(ItemBase& item) = 0;
};

}  // namespace rozized
