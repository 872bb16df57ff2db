#pragma once

#include "platform/core/answered.h"

namespace rozized {

class IAvatarState;

/// The bar of avatars, as an avatar that is dragged sees it: whether it shows the avatars, and the others closing up
/// on the place that a dragged one has left. The bar answers while it lives.
class IAvatarsBarDrag : public engine::Answered<IAvatarsBarDrag> {
public:
    virtual ~IAvatarsBarDrag() = default;

    virtual bool IsShowingAvatars() const = 0;
    /// The dragged one is an avatar of the bar, lifted out of it.
    virtual void CloseUpBehind(IAvatarState& dragged) = 0;

    /// Tests false while there is no bar.
    using Answered::Current;
};

}  // namespace rozized
