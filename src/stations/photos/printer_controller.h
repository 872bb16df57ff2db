#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(stations): make a printer shake and blink.
class PrinterController : public engine::Component {
public:
    void AnimatePrinter() {}
};

}  // namespace rozized
