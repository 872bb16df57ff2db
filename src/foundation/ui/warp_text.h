#pragma once

#include "platform/engine.h"

namespace engine {
class UiLabel;
struct TextLayout;
}  // namespace engine

namespace rozized {

/// Bends the label of its object along a curve, whenever that is laid out.
class WarpText : public engine::Component {
public:
    static void Describe(engine::Type<WarpText>& type);

    void SetPropertiesChanged(bool changed);
    void SetPropertiesChangedOnNextFrame(bool changed) { Start(SetChangedAtEndOfFrame(changed)); }

private:
    void OnCreate() override;
    void OnEnable() override;
    engine::Routine SetChangedAtEndOfFrame(bool changed);
    void CurveText(engine::TextLayout& layout) const;

    /// Over the width of the text, from 0 to 1.
    engine::Curve vertexCurve{{{0, 0, 0, 10}, {0.5f, 2, 0, 0}, {1, 0, -10, 0}}};
    float curveScale = 1;
    engine::Ref<engine::UiLabel> textComponent;
};

}  // namespace rozized
