/*
 * Runs the engine for one test and collects what it logs. The constructor prepares the options and
 * the log hook, SetUp starts the engine, tests advance it frame by frame, and the destructor shuts
 * it down and judges the errors that were not taken. The collected lines are shared with other
 * threads, so access goes through the mutex while the hook is in place.
 */
#include "support/engine_test.h"

#include <filesystem>
#include <thread>

namespace engine {

EngineTest::EngineTest(bool startGame) {
    std::string folder = std::filesystem::temp_directory_path() / "rozized-test-XXXXXX";
    // mkdtemp replaces the six X in place, so it needs the string's own writable buffer.
    options.dataDir = mkdtemp(folder.data());
    options.seed = 1;
    options.startGame = startGame;
    logHook = AddLogHook([this](const LogLine& line) {
        const std::lock_guard lock(logMutex);
        lines.push_back(line.text);
        if (line.level == LogLevel::Warning) warnings.push_back(line.text);
        if (line.level == LogLevel::Error) {
            errors.push_back(line.context.empty() ? line.text : line.text + " [" + line.context + "]");
        }
    });
}

void EngineTest::SetUp() { Application::Start(options); }

EngineTest::~EngineTest() {
    // Shut down first, so that errors logged on the way out count too. The hook captures `this`
    // and must be gone before the members are.
    Application::Shutdown();
    RemoveLogHook(logHook);
    EXPECT_THAT(errors, ::testing::IsEmpty()) << "Unexpected errors were logged";
    std::error_code ignored;
    std::filesystem::remove_all(options.dataDir, ignored);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Application::RunFrame(kFrame);
}

// Game time, rounded to whole frames: 0.25 seconds are 15.
void EngineTest::RunFor(float seconds) { RunFrames(RoundToInt(seconds * 60)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::lock_guard lock(logMutex);
    return std::exchange(errors, {});
}

bool EngineTest::Logged(std::string_view text) {
    const std::lock_guard lock(logMutex);
    return std::ranges::any_of(lines, [&](const std::string& line) { return Contains(line, text); });
}

int EngineTest::Warned(std::string_view text) {
    const std::lock_guard lock(logMutex);
    return static_cast<int>(
        std::ranges::count_if(warnings, [&](const std::string& line) { return Contains(line, text); }));
}

}  // namespace engine
