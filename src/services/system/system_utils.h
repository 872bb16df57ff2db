#pragma once

#include "platform/engine.h"

namespace rozized {

class SystemUtils {
public:
    using DateTime = engine::Time::WallClock::time_point;
    static constexpr std::chrono::seconds MAX_DATE_DIFF_SECONDS{604800};

    /// The given id or the game's own, without a leading "air.".
    static std::string GetBundleID(std::string bundleId = "");
    /// 1.2.3 gives 1002003; -1, and logged, for a text that is no version.
    static int ConvertVersionStringToCode(std::string_view version);
    /// 1002003 gives "1_2_3".
    static std::string ConvertVersionCodeToString(int code);
    /// Reads a local date in any common order. One that lies a week or more ahead is taken to have its day and month
    /// exchanged; if that does not help either, the fallback is the answer.
    static DateTime DateTimeParse(const std::string& text, DateTime fallback = engine::Time::Wall());
    /// "en" for a language that the servers do not know.
    static std::string GetSystemLanguageISOCode();

    static std::string ConvertDoubleNullableToString(std::optional<double> value) {
        return value ? fmt::to_string(*value) : "";
    }
    static double ConvertDoubleNullableToDouble(std::optional<double> value) { return value.value_or(0); }
    static std::string ConvertIntegerNullableToString(std::optional<int> value) {
        return value ? fmt::to_string(*value) : "";
    }
    static int ConvertIntegerNullableToInteger(std::optional<int> value) { return value.value_or(0); }
};

/// Reads numbers written with either decimal separator. A failure is logged and gives the fallback.
class MathUtils {
public:
    static double ParseDouble(std::string_view text, double fallback = 0);
    static float ParseFloat(std::string_view text, float fallback = 0);
};

class TimeUtils {
public:
    static constexpr float DEFAULT_UNSCALED_DELTA_TIME_CAP = 5;

    /// The frame time, above 0 and within the engine's cap.
    static float capped_unscaled_delta_time();
    /// The frame time, above 0 and within a wider cap: the app configuration's.
    static float unscaled_delta_time(float cap);
    /// Seconds since 1970.
    static double UnixTime();
};

class PlatformUtils {
public:
    /// The servers and the stored files know the game under this platform, wherever it runs.
    static std::string GetCurrentPlatformName() { return "android"; }
};

}  // namespace rozized
