/*
 * Registers the base graphic and describes its colour and its two switches as named fields.
 */
#include "platform/ui/ui_graphic.h"

namespace engine {

ENGINE_REGISTER(UiGraphic);

void UiGraphic::Describe(Type<UiGraphic>& type) {
    type.Field("color", &UiGraphic::color);
    type.Field("blocksInput", &UiGraphic::blocksInput);
    type.Field("clipped", &UiGraphic::clipped);
}

}  // namespace engine
