/*
 * Captures and restores an object's local transform through SavesState, which does the JSON work
 * and calls RestoreState once a text has been read; for an empty or damaged one the object stays
 * where it is.
 */
#include "save/components/savable_component.h"

namespace rozized {

struct TransformData {
    static void Describe(engine::Type<TransformData>& type) {
        type.Field("localPosition", &TransformData::localPosition);
        type.Field("rotation", &TransformData::rotation);
    }

    engine::Vec3 localPosition{0};
    engine::Vec3 rotation{0};
};

/// Saves its object's local position and rotation, at every save.
class TransformDataSavableComponent : public engine::Component, public SavesState<TransformData> {
public:
    // Replaces the base's Unknown, so the component counts as changed without its text being
    // compared.
    ComponentState IsModified() override { return ComponentState::Modified; }

private:
    TransformData CaptureState() override { return {GetEntity().LocalPosition(), GetEntity().LocalEulerAngles()}; }
    void RestoreState(const TransformData& state) override {
        GetEntity().SetLocalPosition(state.localPosition);
        GetEntity().SetLocalEulerAngles(state.rotation);
    }
};

ENGINE_REGISTER(TransformDataSavableComponent);

}  // namespace rozized
