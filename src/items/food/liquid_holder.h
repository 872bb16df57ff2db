#pragma once

namespace rozized {

/// What holds a liquid, as a cup does, for those that ask whether it is full: an avatar's hands choose by it which
/// cup to drink from. The cup's filling action answers.
class ILiquidHolder {
public:
    virtual ~ILiquidHolder() = default;

    virtual bool HasLiquid() const = 0;
};

}  // namespace rozized
