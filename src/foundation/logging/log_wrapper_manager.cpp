/*
 * Keeps the developer's log switches in the preferences and passes them on to Log. Before the
 * first scene, a hook reads the saved areas and initialises Log with them. Later changes go
 * through UpdateLoggerState, which sets the flag here, the preferences and Log together so that
 * the three agree.
 */
#include "foundation/logging/log_wrapper_manager.h"

#include "platform/storage/preferences.h"

namespace rozized {
namespace {

constexpr std::string_view kIgnoreLogsKey = "log_wrapper_ignore_logs";
constexpr std::string_view kPassThroughAreasKey = "log_wrapper_pass_through_areas";

const engine::PhaseHook onProjectLoad(engine::Phase::BeforeFirstScene, &LogWrapperManager::InitializeLogDLL, -1000);

}  // namespace

using engine::Preferences;

const engine::PhaseHook LogWrapperManager::forgetAtShutdown(engine::Phase::Shutdown, [] { ignoreLogs = true; });

void LogWrapperManager::InitializeLogDLL() {
    if (!IsLoggingEnabled()) ignoreLogs = true;
    Log::Initialize(GetLogAreas(), LogArea::Default, ignoreLogs);
}

std::vector<LogArea> LogWrapperManager::GetLogAreas() {
    std::vector<LogArea> areas;
    for (const std::string& name : engine::Split(Preferences::GetString(kPassThroughAreasKey), ';')) {
        if (const auto area = engine::ParseEnum<LogArea>(name)) {
            areas.push_back(*area);
        } else if (!name.empty()) {
            // Written through the engine because, at start, this runs before Log::Initialize has
            // set the filters. An unknown name costs only itself; the remaining areas are still
            // read.
            engine::LogInfo("Previously saved 'LogArea' enum value '" + name + "' not found...");
        }
    }
    return areas;
}

std::vector<LogArea> LogWrapperManager::GetAllLogAreas() { return engine::EnumValues<LogArea>(); }

std::vector<std::string> LogWrapperManager::ConvertAreaListToString(const std::vector<LogArea>& areas) {
    std::vector<std::string> names;
    for (LogArea area : areas) names.push_back(engine::EnumName(area));
    return names;
}

void LogWrapperManager::UpdateLoggerState(bool ignore, const std::vector<LogArea>& areas) {
    ignoreLogs = ignore;
    Preferences::SetInt(kIgnoreLogsKey, ignore ? 1 : -1);
    // Areas are saved by name, as in "Default;Sounds", so reordering the enumeration does not
    // change what a saved list means.
    Preferences::SetString(kPassThroughAreasKey, engine::Join(ConvertAreaListToString(areas), ";"));
    Log::UpdateLoggerState(ignore, areas);
}

// Asks the preference, not ignoreLogs: only 1 means off, and any other number, such as the -1
// saved above, means on.
bool LogWrapperManager::IsLoggingEnabled() { return Preferences::GetInt(kIgnoreLogsKey) != 1; }

void LogWrapperManager::EnableLogging() { UpdateLoggerState(false, GetAllLogAreas()); }

// Overwrites the saved areas too, so an earlier selection is not restored by EnableLogging, which
// selects all of them.
void LogWrapperManager::DisableLogging() { UpdateLoggerState(true, {LogArea::Default}); }

}  // namespace rozized
