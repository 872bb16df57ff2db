#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace engine {

/// Times drawn frames as they come one after the other on the screen. A drawn frame returns once the frame before it
/// is drawn, with its own under way, so each timed one runs from the moment that one picture is done to the moment
/// that the next is, and the clock never stops in between. One frame is put under way before the clock starts, so that
/// each timed frame waits for a picture begun in the one before it. `drawFrame` runs one drawn frame. Counts the draw
/// calls of a frame, and keeps the middle frame's time as "median ms".
void TimeDrawnFrames(benchmark::State& state, const std::function<void()>& drawFrame);

}  // namespace engine
