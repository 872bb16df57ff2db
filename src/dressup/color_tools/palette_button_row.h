#pragma once

#include "platform/engine.h"

namespace engine {
class UiButton;
}

namespace rozized {

/// A row of buttons that each stand for a palette, with a checkmark on the chosen one. What a palette is, and how a
/// button shows it, is for its user to say.
class PaletteButtonRow {
public:
    /// `first` is the first button and the model for the others.
    void Init(engine::UiButton& first, engine::Entity& mark, std::function<void(std::size_t)> clickHandler);

    /// Shows this many buttons. Those beyond are hidden and kept.
    void Show(std::size_t count);
    engine::UiButton& operator[](std::size_t index) const { return *pool[index]; }
    void SetCheckmark(std::size_t index);

private:
    void Adopt(engine::UiButton& button);

    std::vector<engine::Ref<engine::UiButton>> pool;
    engine::Ref<engine::Entity> checkmark;
    std::function<void(std::size_t)> onClick;
};

}  // namespace rozized
