#pragma once

#include "items/model/click_action_base.h"

namespace rozized {

/// Makes an object swell and shrink again.
class ClickActionBounce : public ClickActionBase {
public:
    static void Describe(engine::Type<ClickActionBounce>& type);

    void ExecuteClickAction() override;
    /// Leaves the scale where it is.
    void CancelClickAction() override { bounce.Cancel(); }

private:
    /// Applied to the preset's clickScaleMult.
    float scaleMultiplier = 1;
    /// The parent when there is none.
    engine::Ref<engine::Entity> optionalBounceTarget;
    engine::Tween bounce;
    engine::Vec3 restScale{1};
};

}  // namespace rozized
