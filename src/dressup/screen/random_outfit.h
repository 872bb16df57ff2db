#pragma once

#include "foundation/ui/sprite_button.h"

namespace rozized {

class AttachmentsHandler;

/// A button in the world that gives an avatar a random outfit.
class RandomOutfit : public SpriteButton {
public:
    static void Describe(engine::Type<RandomOutfit>& type);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    engine::Ref<AttachmentsHandler> attachmentsHandler;
};

}  // namespace rozized
