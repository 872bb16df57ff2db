#pragma once

#include "items/model/item_types.h"
#include "platform/engine.h"

namespace rozized {

class ItemBase;

enum class ActivateTime { OnDragFinish, WhileDragging };

/// How much of a dragged item must lie over a zone: its foot, about half of it, or any part.
enum class InteractionOverlapBounds { Ground, FullBounds, AnyTouch };

/// What an item does with another one when one of the two is dragged over the other.
class ActionBase : public engine::Component {
public:
    static void Describe(engine::Type<ActionBase>& type);

    /// Only a question: it is asked often, also of actions that are then not started.
    virtual bool CanInteractWith(ItemBase& item) = 0;
    virtual void StartAction(ItemBase& item) = 0;
    /// Also called for items with which the action never started.
    virtual void StopAction(ItemBase& item) = 0;
    virtual std::string ToString() const;

    ItemBase& SelfItem() const { return *selfItem; }
    ActivateTime GetActivateTime() const { return activateTime; }
    InteractionOverlapBounds OverlapBounds() const { return overlapBounds; }

protected:
    void OnCreate() override;

    engine::Ref<ItemBase> selfItem;
    ActivateTime activateTime = ActivateTime::OnDragFinish;
    InteractionOverlapBounds overlapBounds = InteractionOverlapBounds::Ground;
};

/// An action that is never paired with another item; it is in its item's list so that others find it by type.
class PassiveAction : public ActionBase {
public:
    bool CanInteractWith(ItemBase&) override { return false; }
    void StartAction(ItemBase&) override {}
    void StopAction(ItemBase&) override {}
};

/// An action that names its item in place of the item's id, as a paint names its colour.
class IItemsName {
public:
    virtual ~IItemsName() = default;
    virtual std::string ItemsName() const = 0;
};

/// An action that gives its item a lying and a standing pose, each with a touch box of its own.
class IItemPoses {
public:
    virtual ~IItemPoses() = default;

    /// The size of the touch box in that pose.
    virtual engine::Vec2 GetBoundsForRotation(ItemRotation rotation) const = 0;
    /// Takes the pose that the item last had again, as it arrives in a container.
    virtual void ApplyActiveRotation() = 0;
};

/// Marks an action that only its own item starts.
class ISelfInvokeAction {
public:
    virtual ~ISelfInvokeAction() = default;
};

}  // namespace rozized
