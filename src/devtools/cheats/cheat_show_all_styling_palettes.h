#pragma once

#include "platform/engine.h"

namespace engine {
class UiButton;
}

namespace rozized {

/// The console's switch that has the dress-up screen offer every palette, whatever the item.
class CheatShowAllStylingPalettes : public engine::Component {
public:
    static void Describe(engine::Type<CheatShowAllStylingPalettes>& type);

    static inline const engine::Color SELECTED_COLOR = engine::Color::FromBytes(0, 255, 0);

    void Toggle();

private:
    void OnStart() override;

    engine::Ref<engine::UiButton> btn;
};

}  // namespace rozized
