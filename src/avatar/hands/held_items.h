#pragma once

#include "items/model/action_base.h"

// What an avatar's hands ask of the items that they hold or reach for. Each is answered by an action of the item, in
// the theme that it belongs to.
namespace rozized {

/// Avatars cannot take the item into their hands.
class ActionBlockPlacementToHand : public PassiveAction {};

/// A pet in the arms: it shows being held, being petted, and its idle once it is let go.
class IHeldPet {
public:
    virtual ~IHeldPet() = default;

    virtual void PlayHoldAnimation() = 0;
    virtual void GettingPetted() = 0;
    virtual void PlayIdleAnimation() = 0;
};

/// An item's own animation while it is in a hand.
class IHandAnimation {
public:
    virtual ~IHandAnimation() = default;

    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;
};

/// An item's own animation while it is dragged, which a hand stops when it lets the item go.
class IDragAnimation {
public:
    virtual ~IDragAnimation() = default;

    virtual void StopAnimation() = 0;
};

/// Something folded that opens out when a hand takes it, as on a hook.
class IUnfoldsWhenHeld {
public:
    virtual ~IUnfoldsWhenHeld() = default;

    virtual void OnGetHooked() = 0;
};

/// Food in a wrapper that its tap takes off; a hand that is given it to eat unwraps it first.
class IWrappedFood {
public:
    virtual ~IWrappedFood() = default;

    /// Taps the wrapper off; the unwrapped food takes the item's place in the hand.
    virtual void Unwrap() = 0;
};

/// An item that the hands never reach for, such as a cart, which an avatar pushes by its handle.
class INotReachedFor {
public:
    virtual ~INotReachedFor() = default;
};

}  // namespace rozized
