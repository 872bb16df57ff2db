/*
 * Plays the shake and the blinking together, through one method that serves both the printer's own
 * taps and callers using IPrinterEffects.
 */
#include "stations/photos/printer_controller.h"

#include "foundation/effects/fade_blinking_effect.h"
#include "foundation/effects/shake_effect.h"
#include "items/model/click_handler.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PrinterController);

void PrinterController::Describe(Type<PrinterController>& type) {
    // Optional, unlike the effects: a printer without a handler ignores taps but can still be
    // animated through the interface, hence the null checks below.
    type.Field("clickHandler", &PrinterController::clickHandler).Wire(Wiring::Nearby);
    type.Field("shakeEffect", &PrinterController::shakeEffect).Wire(Wiring::Nearby).Required();
    type.Field("blinkingEffect", &PrinterController::blinkingEffect).Wire(Wiring::Nearby).Required();
}

void PrinterController::OnStart() {
    if (clickHandler) clickHandler->OnClick.Add(this, &PrinterController::AnimatePrinter);
}

void PrinterController::OnDestroy() {
    if (clickHandler) clickHandler->OnClick.Remove(this, &PrinterController::AnimatePrinter);
}

void PrinterController::AnimatePrinter() {
    shakeEffect->PlayShakeEffect();
    blinkingEffect->StartBlinking();
}

}  // namespace rozized
