#pragma once

#include "platform/core/answered.h"

namespace rozized {

/// The checkout's belts, as the cashier's animations drive them: the steps that the checkout animation's events call,
/// and whether the belts still keep the cashier's hands busy. The checkout answers while it lives.
class ICheckoutBelt : public engine::Answered<ICheckoutBelt> {
public:
    virtual ~ICheckoutBelt() = default;

    /// While this holds, the cashier's hands take no dropped items.
    virtual bool IsConveyerActive() const = 0;
    virtual void TakeItemRight() = 0;
    virtual void TakeItemLeft() = 0;
    virtual void ScanItem() = 0;
    virtual void DropItemLeft() = 0;
    /// The cashier has been given another animation.
    virtual void OnItemsRemovedFromHands() = 0;

    /// Tests false while no checkout lives.
    using Answered::Current;
};

}  // namespace rozized
