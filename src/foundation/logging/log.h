#pragma once

#include <initializer_list>
#include <variant>

#include "foundation/logging/colors.h"
#include "platform/engine.h"

namespace rozized {

enum class LogArea {
    Default,
    Sounds,
    PointerEvents,
    Item,
    ZentBeaconEvents,
    AutoSerializer,
    AvatarAnimations,
    AvatarSortingOrder,
    LocalPositionChange,
    PositionChange,
    AvatarSkins,
};

/// An argument of a formatted message: a value to print, or a colour for the value beside it.
struct LogArgument {
    template <class T>
    LogArgument(const T& argument) {
        if constexpr (std::is_same_v<T, engine::Color> || std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            value = argument;
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<std::int64_t>(argument);
        } else if constexpr (std::is_enum_v<T>) {
            value = engine::EnumName(argument);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            value = std::string(argument);
        } else {
            value = engine::ToString(argument);
        }
    }

    std::variant<engine::Color, std::string, std::int64_t, float, double, bool> value;
};

/// The game's diagnostic messages. All of them, errors too, are silent until a developer switches them on with
/// LogWrapperManager; what must always be seen goes to engine::LogError.
class Log {
public:
    using Context = const engine::Object*;
    using Color = engine::Color;

    /// Whether a message of this area would be written; ask before building a costly text.
    static bool Passes(LogArea area);

    static void Message(std::string_view text, Context context = nullptr);
    static void Message(std::string_view text, Color color, Context context = nullptr);
    static void Message(std::string_view text, LogArea area, Context context = nullptr);
    static void Message(std::string_view text, Color color, LogArea area, Context context = nullptr);
    static void Warning(std::string_view text, Context context = nullptr);
    static void Warning(std::string_view text, Color color, Context context = nullptr);
    static void Error(std::string_view text, Context context = nullptr);
    static void Error(std::string_view text, Color color, Context context = nullptr);

    // The formatted forms convert their arguments only when the message passes.
    static void MessageFormat(LogArea area, Context context, std::string_view format, const auto&... args) {
        if (Passes(area)) Message(FormatString(format, {args...}), area, context);
    }
    static void MessageFormat(LogArea area, std::string_view format, const auto&... args) {
        if (Passes(area)) Message(FormatString(format, {args...}), area);
    }
    static void MessageFormat(Context context, std::string_view format, const auto&... args) {
        MessageFormat(defaultArea, context, format, args...);
    }
    static void MessageFormat(std::string_view format, const auto&... args) {
        MessageFormat(defaultArea, format, args...);
    }
    static void WarningFormat(Context context, std::string_view format, const auto&... args) {
        if (!ignoreLogs) Warning(FormatString(format, {args...}), context);
    }
    static void WarningFormat(std::string_view format, const auto&... args) {
        if (!ignoreLogs) Warning(FormatString(format, {args...}));
    }
    static void ErrorFormat(Context context, std::string_view format, const auto&... args) {
        if (!ignoreLogs) Error(FormatString(format, {args...}), context);
    }
    static void ErrorFormat(std::string_view format, const auto&... args) {
        if (!ignoreLogs) Error(FormatString(format, {args...}));
    }

    /// Only the first call counts.
    static void Initialize(std::vector<LogArea> areas, LogArea areaOfPlainMessages, bool ignore);
    static void UpdateLoggerState(bool ignore);
    static void UpdateLoggerState(std::vector<LogArea> areas);
    static void UpdateLoggerState(bool ignore, std::vector<LogArea> areas);

    static std::string WrapWithColorTag(std::string_view text, Color color);
    /// Fills "{0}", "{1:.2f}" and so on. A colour tints the placeholder of the value before it or, when that has one
    /// already, of the next. A format that does not fit is logged as an error and gives a fallback text.
    static std::string FormatString(std::string_view format, std::initializer_list<LogArgument> args);

private:
    static inline bool initialized = false;
    static inline bool ignoreLogs = true;
    static inline LogArea defaultArea = LogArea::Default;
    static inline std::vector<LogArea> passThroughAreas;
    /// A start of the engine after a shutdown in the same process sets the filters up afresh.
    static const engine::PhaseHook forgetAtShutdown;
};

}  // namespace rozized
