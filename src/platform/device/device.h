#pragma once

#include <string>

#include "platform/core/application.h"

namespace engine {

enum class Orientation { Portrait, LandscapeLeft, LandscapeRight };

/// Facts about the machine, and what the operating system does for the game. A run without a window leaves the desktop
/// alone: it has a clipboard of its own and opens nothing.
class Device {
public:
    /// The `bundleId` of project.yaml.
    static std::string BundleId();
    /// The user's language as a lower-case ISO 639 code; empty when none is set. Chinese names its writing as well:
    /// "zh-hans" or "zh-hant", by the region, and plain "zh" without one.
    static std::string Language();
    static std::string Model();
    static bool IsHandheld() { return false; }
    static float Dpi() { return 96; }
    /// The pixels that no notch or rounded corner covers: all of a window.
    static Rect SafeArea() { return {{0, 0}, Application::ScreenSize()}; }
    static Orientation GetOrientation() { return Orientation::LandscapeLeft; }
    static int TotalMemoryMegabytes();
    static int UsedMemoryMegabytes();

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    /// Hands an absolute URI to the system's handler, with no shell between. False when that is not possible.
    static bool OpenUrl(const std::string& url);
    static inline Event<const std::string&> OnUrlOpened;

    /// The link that the game was started with, or empty.
    static const std::string& LaunchLink();
    /// A link has reached the running game.
    static inline Event<const std::string&> OnLink;
};

}  // namespace engine
