#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(rooms): build the lock of a locker.
class LockController : public engine::Component {
public:
    /// True when it is locked.
    engine::Event<bool> OnLockStateChange;
};

}  // namespace rozized
