#pragma once

#include "items/model/click_action_base.h"

namespace rozized {

/// Makes an object swell and shrink again.
class ClickActionBounce : public ClickActionBase {
public:
    static void Describe(engine::Type<ClickActionBounce>& type);

    void ExecuteClickAction() override;
    /// A bounce that is cut short gives the object back the scale that it had before.
    void CancelClickAction() override;

private:
    engine::Entity& Target() const;

    /// Applied to the preset's clickScaleMult.
    float scaleMultiplier = 1;
    /// The parent when there is none.
    engine::Ref<engine::Entity> optionalBounceTarget;
    engine::Tween bounce;
    engine::Vec3 restScale{1};
};

}  // namespace rozized
