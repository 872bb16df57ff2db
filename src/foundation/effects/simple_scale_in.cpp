/*
 * On each enabling, drops the tween that may still run, sets the scale to zero and tweens it to 1.
 */
#include "platform/engine.h"

namespace rozized {

/// Grows its object from nothing whenever that is shown.
class SimpleScaleIn : public engine::Component {
public:
    static void Describe(engine::Type<SimpleScaleIn>& type) {
        type.Field("duration", &SimpleScaleIn::duration);
        type.Field("easeType", &SimpleScaleIn::easeType);
    }

private:
    void OnEnable() override {
        tween.Cancel();
        // Without this an object shown again would start from the scale it had when hidden.
        GetEntity().SetLocalScale(engine::Vec3(0));
        tween = engine::Tween::Scale(GetEntity(), engine::Vec3(1), duration).SetEase(easeType);
    }

    float duration = 0.5f;
    engine::Ease easeType = engine::Ease::OutBack;
    engine::Tween tween;
};

ENGINE_REGISTER(SimpleScaleIn);

}  // namespace rozized
