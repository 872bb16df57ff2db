/*
 * Sets the engine's tween capacity and tells whether the number of running tweens has reached that
 * same constant.
 */
#pragma once

#include "platform/engine.h"

namespace rozized::TweenHelper {

inline constexpr int DEFAULT_MAX_TWEENS = 1000;

inline void InitTweens() { engine::Tween::SetCapacity(DEFAULT_MAX_TWEENS); }

/// Warns when it answers true.
inline bool IsTweenLimitReached() {
    const int running = engine::Tween::RunningCount();
    // 999 running tweens give false; 1000 already warn and give true.
    if (running < DEFAULT_MAX_TWEENS) return false;
    engine::LogWarning(
        fmt::format("Tween limit reached! Active tweens: {}, max tweens: {}", running, DEFAULT_MAX_TWEENS));
    return true;
}

}  // namespace rozized::TweenHelper
