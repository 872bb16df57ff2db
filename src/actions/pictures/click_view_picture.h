#pragma once

#include "items/model/click_action_base.h"

namespace rozized {

/// Opens an enlarged view of a picture. The view closes itself.
class ClickViewPicture : public ClickActionBase {
public:
    static void Describe(engine::Type<ClickViewPicture>& type);

    void ExecuteClickAction() override;
    void CancelClickAction() override { popIn.Cancel(); }

private:
    void OnValidate(engine::Problems& problems) override;

    engine::Ref<engine::Entity> viewCanvas;
    engine::Ref<engine::Entity> visualObj;
    float scaleDuration = 0.2f;
    std::optional<engine::Vec3> originalScale;
    engine::Tween popIn;
};

}  // namespace rozized
