#pragma once

namespace rozized {

/// Something that a card reader opens.
class ILockable {
public:
    virtual ~ILockable() = default;

    virtual bool IsLocked() const = 0;
    /// By the player, with its opening show.
    virtual void Unlock() = 0;
    /// Silently, while saved state is restored.
    virtual void UnlockViaSave() = 0;
    virtual void Lock() = 0;
};

}  // namespace rozized
