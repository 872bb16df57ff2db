/*
 * Filters diagnostic messages and formats their text. The Message overloads end in a Passes check
 * on their area, whereas warnings and errors depend on ignoreLogs alone. FormatString first pairs
 * values with colours, then checks the count, wraps the coloured placeholders in tags and only at
 * the end lets fmt fill in the values. The filters are static state shared by all callers, set
 * once by Initialize, changed by UpdateLoggerState and reset at shutdown.
 */
#include "foundation/logging/log.h"

#include <fmt/args.h>

namespace rozized {
namespace {

struct ArgsPair {
    bool HasColor() const {
        // A colour with all channels at zero counts as no colour, which lets Clear stand for "not
        // set".
        return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a >= 1e-10f;
    }

    // Points into the caller's argument list, so a pair must not outlive the call to FormatString.
    const LogArgument* arg = nullptr;
    engine::Color color = engine::Color::Clear();
};

std::vector<ArgsPair> FilterArgsPairs(std::initializer_list<LogArgument> args) {
    std::vector<ArgsPair> pairs;
    ArgsPair current;
    for (const LogArgument& arg : args) {
        if (const auto* color = std::get_if<engine::Color>(&arg.value)) {
            current.color = *color;
        } else {
            // The value still waiting here has met no colour, so it is stored plain before the new
            // one takes its place.
            if (current.arg) pairs.push_back(current);
            current.arg = &arg;
        }
        // A pair is closed as soon as it has both halves. For 5, red, blue, 7 this gives 5 with
        // red; blue then waits and goes to 7. Of two colours waiting in a row, the later one wins.
        if (current.arg && current.HasColor()) pairs.push_back(std::exchange(current, {}));
    }
    // Keeps a last value that no colour followed; a colour left without a value is dropped.
    if (current.arg) pairs.push_back(current);
    return pairs;
}

void ValidateArgumentCount(std::string_view format, std::size_t count) {
    // Only surplus arguments are caught here. Too few pass this check, and fmt throws for the
    // missing index later.
    if (std::cmp_greater_equal(std::min(std::ranges::count(format, '{'), std::ranges::count(format, '}')), count))
        return;
    throw std::invalid_argument(
        fmt::format("There are more arguments provided than expected by the Input string format items "
                    "(\"{{0}} {{1}}\" etc.)\nInput string: '{}'. Args count: {}",
                    format, count));
}

std::string AddColorTagsForArgs(std::string_view format, const std::vector<ArgsPair>& pairs) {
    std::string tagged;
    for (const ArgsPair& pair : pairs) {
        // The first pair goes with the first placeholder in the text, the second with the second,
        // so a format should name its arguments in order for the colours to match.
        const std::size_t open = format.find('{');
        const std::size_t close = format.find('}', open);
        if (close == format.npos) break;
        const std::string_view placeholder = format.substr(open, close + 1 - open);
        tagged += format.substr(0, open);
        // The placeholder keeps its braces and format options inside the tag, because the values
        // are filled in afterwards.
        tagged += pair.HasColor() ? Log::WrapWithColorTag(placeholder, pair.color) : std::string(placeholder);
        format.remove_prefix(close + 1);
    }
    return tagged.append(format);
}

}  // namespace

// With an empty area list no message passes, even when logs are not ignored.
bool Log::Passes(LogArea area) { return !ignoreLogs && std::ranges::count(passThroughAreas, area) > 0; }

void Log::Message(std::string_view text, Context context) { Message(text, defaultArea, context); }

void Log::Message(std::string_view text, Color color, Context context) { Message(text, color, defaultArea, context); }

void Log::Message(std::string_view text, LogArea area, Context context) {
    if (Passes(area)) engine::LogInfo(text, context);
}

void Log::Message(std::string_view text, Color color, LogArea area, Context context) {
    if (Passes(area)) engine::LogInfo(WrapWithColorTag(text, color), context);
}

void Log::Warning(std::string_view text, Context context) {
    if (!ignoreLogs) engine::LogWarning(text, context);
}

void Log::Warning(std::string_view text, Color color, Context context) {
    Warning(WrapWithColorTag(text, color), context);
}

void Log::Error(std::string_view text, Context context) {
    if (!ignoreLogs) engine::LogError(text, context);
}

void Log::Error(std::string_view text, Color color, Context context) { Error(WrapWithColorTag(text, color), context); }

const engine::PhaseHook Log::forgetAtShutdown(engine::Phase::Shutdown, [] {
    // Without this reset, the next Initialize would return early and leave the filters as they
    // are.
    initialized = false;
    ignoreLogs = true;
    defaultArea = LogArea::Default;
    passThroughAreas.clear();
});

void Log::Initialize(std::vector<LogArea> areas, LogArea areaOfPlainMessages, bool ignore) {
    if (std::exchange(initialized, true)) return;
    defaultArea = areaOfPlainMessages;
    UpdateLoggerState(ignore, std::move(areas));
}

void Log::UpdateLoggerState(bool ignore) { ignoreLogs = ignore; }

void Log::UpdateLoggerState(std::vector<LogArea> areas) { passThroughAreas = std::move(areas); }

void Log::UpdateLoggerState(bool ignore, std::vector<LogArea> areas) {
    ignoreLogs = ignore;
    passThroughAreas = std::move(areas);
}

std::string Log::WrapWithColorTag(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", color.ToHex(), text);
}

std::string Log::FormatString(std::string_view format, std::initializer_list<LogArgument> args) {
    try {
        const std::vector<ArgsPair> pairs = FilterArgsPairs(args);
        ValidateArgumentCount(format, pairs.size());
        fmt::dynamic_format_arg_store<fmt::format_context> values;
        const auto store = [&]<class T>(const T& value) {
            // The pairs hold no colours as values; the test is there because visit must compile
            // for every alternative of the variant.
            if constexpr (!std::is_same_v<T, Color>) values.push_back(value);
        };
        for (const ArgsPair& pair : pairs) std::visit(store, pair.arg->value);
        return fmt::vformat(AddColorTagsForArgs(format, pairs), values);
    } catch (const std::exception& error) {
        // Goes to the engine directly, so a bad format is reported even while logs are ignored,
        // and the caller still gets a text instead of an exception.
        engine::LogError(
            fmt::format("Exception thrown while trying to use formatted log - please check if format is correct.\n{}",
                        error.what()));
        return fmt::format("String format with exception: {}", format);
    }
}

}  // namespace rozized
