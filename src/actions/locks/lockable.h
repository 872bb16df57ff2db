#pragma once

namespace rozized {

/// Something that a key or a card opens.
class ILockable {
public:
    virtual ~ILockable() = default;

    virtual bool IsLocked() const = 0;
    virtual void Unlock() = 0;
    /// Without any show: it was unlocked on an earlier visit.
    virtual void UnlockViaSave() = 0;
    virtual void Lock() = 0;
};

}  // namespace rozized
