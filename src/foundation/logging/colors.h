/*
 * Holds fixed colours for log texts as compile-time constants, so they can be used without an
 * instance and in the static initialisers of other files.
 */
#pragma once

#include "platform/core/math.h"

namespace rozized {

/// The palette of log messages.
struct Colors {
    // The five plain colours are written as channels from 0 to 1, the others as bytes through
    // FromBytes; an entry must keep to the scale of its form.
    static constexpr engine::Color red{1, 0, 0};
    static constexpr engine::Color green{0, 1, 0};
    static constexpr engine::Color blue{0, 0, 1};
    static constexpr engine::Color cyan{0, 1, 1};
    static constexpr engine::Color magenta{1, 0, 1};
    // Not the sum of red and green above: its green is 235 and it has a little blue.
    static constexpr engine::Color yellow = engine::Color::FromBytes(255, 235, 4);
    static constexpr engine::Color orange = engine::Color::FromBytes(255, 165, 0);
    static constexpr engine::Color lightOrange = engine::Color::FromBytes(255, 203, 121);
    static constexpr engine::Color darkOrange = engine::Color::FromBytes(201, 114, 0);
    static constexpr engine::Color lightBlue = engine::Color::FromBytes(93, 120, 255);
    static constexpr engine::Color purple = engine::Color::FromBytes(128, 0, 128);
    static constexpr engine::Color lightPurple = engine::Color::FromBytes(175, 94, 255);
    static constexpr engine::Color lightPink = engine::Color::FromBytes(255, 93, 163);
    static constexpr engine::Color lightYellow = engine::Color::FromBytes(255, 255, 82);
    static constexpr engine::Color lightRed = engine::Color::FromBytes(250, 95, 98);
    static constexpr engine::Color lightGreen = engine::Color::FromBytes(136, 255, 112);
};

}  // namespace rozized
