/*
 * Draws two frames untimed, then reads the clock after each drawFrame call and takes the gaps
 * between readings as the frame times.
 */
#include "drawn_frames.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/render/batcher.h"
#include "platform/render/gpu/gpu.h"

namespace engine {

void TimeDrawnFrames(benchmark::State& state, const std::function<void()>& drawFrame) {
    drawFrame();
    gpu::Finish();
    drawFrame();
    // Read after the untimed frames, so that their draw calls are left out of the average.
    const int callsBefore = Batcher::DrawCalls();
    std::vector<double> frames;
    frames.reserve(state.max_iterations);
    auto done = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto _ : state) {
        drawFrame();
        const auto next = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(next - done).count());
        done = next;
    }
    gpu::Finish();
    state.counters["draw calls"] = {double(Batcher::DrawCalls() - callsBefore), benchmark::Counter::kAvgIterations};
    if (!frames.empty()) {
        // Puts only the middle value in its place, without a full sort; of four frames it takes
        // index 2, the upper of the middle two.
        std::ranges::nth_element(frames, frames.begin() + frames.size() / 2);
        state.counters["median ms"] = frames[frames.size() / 2];
    }
}

}  // namespace engine
