#pragma once

#include "platform/engine.h"

namespace rozized {

class SavableAvatar;

/// The bar of avatars, as an avatar that is dragged sees it: whether it shows the avatars, and the others closing up
/// on the place that a dragged one has left. The bar answers while it lives.
class IAvatarsBarDrag {
public:
    virtual ~IAvatarsBarDrag() = default;

    virtual bool IsShowingAvatars() const = 0;
    virtual void CloseUpBehind(SavableAvatar& dragged) = 0;

    /// Tests false while there is no bar.
    static engine::Ref<IAvatarsBarDrag> Current() { return current; }

protected:
    static void Answer(IAvatarsBarDrag& bar) { current = &bar; }

private:
    static inline engine::Ref<IAvatarsBarDrag> current;
};

}  // namespace rozized
