// Starting the program and running its frames call on every part of the engine layer, so these definitions stand
// above them all. The declarations stay in core, since the parts themselves use the program's phases, posting and
// paths.
#include "platform/core/application.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <random>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/tween/tween.h"

namespace engine {
namespace {

struct ApplicationState {
    LaunchOptions options;
    std::string persistentDataPath;
    int targetFrameRate = 60;
    float timeSinceFixedStep = 0;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool shuttingDown = false;
    std::map<Phase, std::multimap<int, void (*)()>> hooks;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

ApplicationState& State() {
    [[clang::no_destroy]] static ApplicationState state;
    return state;
}

std::string UserDataFolder() {
    const char* shared = std::getenv("XDG_DATA_HOME");
    if (shared && *shared) return std::string(shared) + "/rozized";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/rozized";
}

/// Blocks of a megabyte and more, as the driver's images are, go back to the system when they are freed. By itself
/// the allocator raises that bound to the largest block freed so far, up to 32 MB, and serves every block below it
/// from its heap, which keeps what is freed: the atlas pages and backdrops that scene changes let go would pile up.
/// Fixing the bound also stops the allocator from raising, with it, how much free memory the top of the heap may hold
/// before it is given back, which stays at 128 KB: the driver's working memory for the triangles of a frame, some
/// 200 KB taken and freed in every frame, would then be given back and mapped anew, page by page, in every frame. The
/// top keeps twice a large block, as the allocator itself would for this bound.
void ReturnLargeBlocks() {
    constexpr int kLargeBlock = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

/// Small blocks are merged with their free neighbours as they are freed. By itself the allocator keeps them aside
/// unmerged, and merges all that it has kept at the next larger request: in a location's load that came to thousands
/// of merges a frame among memory that had long left the caches, a sixth of the load for thousands of items and next
/// to nothing for hundreds. A few blocks of each small size are still kept for the thread, unmerged, for its next ask.
void MergeFreedBlocks() { mallopt(M_MXFAST, 0); }

void RunPosted() {
    std::vector<std::function<void()>> functions;
    {
        const std::lock_guard lock(State().postedMutex);
        functions.swap(State().posted);
    }
    for (const auto& function : functions) Guard(nullptr, function);
}

void RunFixedSteps() {
    float& owed = State().timeSinceFixedStep;
    for (owed += Time::Delta(); owed >= Time::FixedDelta(); owed -= Time::FixedDelta()) {
        Lifecycle::RunHook(Lifecycle::Hook::FixedUpdate);
        Application::RunPhase(Phase::FixedStep);
    }
}

void FinishFrame() {
    Lifecycle::DestroyScheduled();
    detail::ReleaseStoppedRoutines();
    Lifecycle::FreeDestroyed();
}

}  // namespace

PhaseHook::PhaseHook(Phase phase, void (*function)(), int order) { State().hooks[phase].emplace(order, function); }

void Application::Start(const LaunchOptions& launch) {
    ReturnLargeBlocks();
    MergeFreedBlocks();
    // A process may run the engine more than once, one run after another, as tests do: each starts afresh.
    ApplicationState& state = State();
    state.timeSinceFixedStep = 0;
    state.paused = false;
    state.focused = true;
    state.quitRequested = false;
    state.shuttingDown = false;
    state.targetFrameRate = 60;
    Time::Restart();
    // What content this run builds says which component classes it uses.
    for (const TypeInfo* type : TypeInfo::All()) type->usedByContent = false;
    {
        const std::lock_guard lock(state.postedMutex);
        state.posted.clear();
    }
    LaunchOptions& options = state.options = launch;
    options.dataDir = std::filesystem::absolute(options.dataDir.empty() ? UserDataFolder() : options.dataDir);
    State().persistentDataPath = options.dataDir + "/files";
    files::MakeFolders(PersistentDataPath());
    if (access(PersistentDataPath().c_str(), W_OK) != 0) {
        throw std::runtime_error("Cannot write to the data folder " + options.dataDir);
    }
    const std::string ownSettings = options.dataDir + "/settings.yaml";
    std::error_code ignored;
    Settings::Clear();
    if (!options.settingsFile.empty()) {
        Settings::Load(options.settingsFile);
    } else if (std::filesystem::exists(std::filesystem::symlink_status(ownSettings, ignored))) {
        // The one in the data folder is optional: without it the game plays as it comes.
        try {
            Settings::Load(ownSettings);
        } catch (const std::runtime_error& error) {
            LogWarning(fmt::format("{}; the settings that come with the game are used", error.what()));
        }
    }
    Preferences::Open(options.dataDir + "/preferences.json");
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (!options.startGame) return;

    RunPhase(Phase::BeforeSplash);
    RunPhase(Phase::BeforeFirstScene);
    Scenes::LoadNow(Scenes::BuildList().at(0));
    RunPhase(Phase::AfterFirstScene);
}

void Application::RunFrame(double seconds, bool draw) {
    Time::Advance(seconds);
    RunPosted();
    Scenes::AdvanceLoads();
    RunFixedSteps();
    Lifecycle::RunStarts();
    RunPhase(Phase::Input);
    Lifecycle::RunHook(Lifecycle::Hook::Update);
    detail::ResumeWaitingRoutines();
    Tween::AdvanceAll();
    Lifecycle::RunStarts();
    RunPhase(Phase::Animation);
    Lifecycle::RunHook(Lifecycle::Hook::LateUpdate);
    Lifecycle::DestroyScheduled();
    RunPhase(Phase::AfterLateUpdate);
    if (draw) RunPhase(Phase::Draw);
    Lifecycle::RunHook(Lifecycle::Hook::EndOfFrame);
    detail::ResumeEndOfFrameRoutines();
    FinishFrame();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(State().paused, paused) == paused) return;
    Lifecycle::TellPaused(paused);
    Guard(nullptr, [&] { OnPause.Raise(paused); });
    if (paused) Preferences::Save();
}

void Application::SetFocused(bool focused) {
    if (std::exchange(State().focused, focused) == focused) return;
    Lifecycle::TellFocused(focused);
    Guard(nullptr, [&] { OnFocus.Raise(focused); });
}

void Application::Shutdown() {
    if (std::exchange(State().shuttingDown, true)) return;
    // Losing focus ends every drag, so that what the pause saves is at rest.
    SetFocused(false);
    SetPaused(true);
    Lifecycle::TellQuitting();
    Guard(nullptr, [] { OnQuit.Raise(); });
    Scenes::UnloadAll();
    Tween::CancelAll();
    detail::StopAllWaiting();
    FinishFrame();
    RunPhase(Phase::Shutdown);
    Preferences::Save();
    Preferences::WaitForWrites();
}

void Application::RequestQuit() { State().quitRequested = true; }
bool Application::IsQuitRequested() { return State().quitRequested; }
bool Application::IsShuttingDown() { return State().shuttingDown; }
bool Application::IsPaused() { return State().paused; }
const LaunchOptions& Application::Options() { return State().options; }
const std::string& Application::PersistentDataPath() { return State().persistentDataPath; }
std::string Application::Version() { return APP_VERSION; }
Vec2i Application::ScreenSize() { return State().options.screenSize; }
int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

const std::string& Application::ProgramPath() {
    static const std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return path;
}

void Application::SetScreenSize(Vec2i size) {
    if (std::exchange(State().options.screenSize, size) != size) Guard(nullptr, [] { OnScreenResized.Raise(); });
}

void Application::Post(std::function<void()> function) {
    const std::lock_guard lock(State().postedMutex);
    State().posted.push_back(std::move(function));
}

void Application::RunPhase(Phase phase) {
    for (const auto& [order, function] : State().hooks[phase]) Guard(nullptr, function);
}

}  // namespace engine
