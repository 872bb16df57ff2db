#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(stations): build the drawing board.
class SmartboardDrawingController : public engine::Component {
public:
    engine::Event<> OnDraw;
};

}  // namespace rozized
