/*
 * Passes lines to the engine's log, with the tag put in front, and hands out the log
 * configuration.
 */
#include "services/logging/zent_logger.h"

namespace rozized {
namespace {

// "Ready" with the tag "Ads" becomes "Ads: Ready"; without a tag the message stays as it is.
std::string Tagged(std::string_view message, std::string_view tag) {
    return tag.empty() ? std::string(message) : fmt::format("{}: {}", tag, message);
}

}  // namespace

ENGINE_REGISTER(LogConfig);

void ZentLogger::Log(std::string_view message, std::string_view tag, Context context) {
    engine::LogInfo(Tagged(message, tag), context);
}

void ZentLogger::LogWarning(std::string_view message, std::string_view tag, Context context) {
    engine::LogWarning(Tagged(message, tag), context);
}

void ZentLogger::LogError(std::string_view message, std::string_view tag, Context context) {
    engine::LogError(Tagged(message, tag), context);
}

const LogConfig& ZentLogger::GetLogConfig() {
    if (const LogConfig* config = engine::Assets::Find<LogConfig>("LogConfig")) return *config;
    // Used when there is no asset: its default mask of ~0 has every bit set, so each type counts
    // as enabled.
    [[clang::no_destroy]] static const LogConfig everything;
    return everything;
}

}  // namespace rozized
