#pragma once

#include "actions/pictures/click_print_photo_copy.h"
#include "platform/engine.h"

namespace rozized {

class ClickHandler;
class FadeBlinkingEffect;
class ShakeEffect;

/// Makes a printer shake and blink, when it is tapped and when it prints.
class PrinterController : public engine::Component, public IPrinterEffects {
public:
    static void Describe(engine::Type<PrinterController>& type);

    void AnimatePrinter() override;

private:
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<ClickHandler> clickHandler;
    engine::Ref<ShakeEffect> shakeEffect;
    engine::Ref<FadeBlinkingEffect> blinkingEffect;
};

}  // namespace rozized
