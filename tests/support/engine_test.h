#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "platform/assets/content.h"
#include "platform/engine.h"
#include "platform/storage/files.h"

namespace engine {

/// A running engine with an empty scene and a fresh data folder. A logged error fails the test unless it is taken.
/// Each start of the engine begins afresh, and so does the game's state for a run, which goes at the shutdown, so the
/// tests also pass together in one process, shuffled or not; CTest still gives each a process of its own.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    /// With `startGame` the real start-up runs and the first scene is loaded.
    explicit EngineTest(bool startGame = false);
    ~EngineTest() override;
    void SetUp() override;

    /// Builds an object from YAML in the form of a template.
    static Entity& Spawn(std::string_view yaml, Entity* parent = nullptr) { return InstantiateYaml(yaml, parent); }
    template <class T>
    static T& Spawn(std::string_view yaml, Entity* parent = nullptr) {
        return *Ref<T>(Spawn(yaml, parent).GetComponentInChildren<T>(Inactive::Include));
    }

    static void RunFrames(int count = 1);
    static void RunFor(float seconds);
    /// Runs frames until the condition holds, with real time passing too, for work on other threads. False when it
    /// still does not hold after that many real seconds.
    static bool RunUntil(const std::function<bool()>& condition, float seconds = 20);

    /// The errors logged since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors();
    /// Whether a line of any level that contains this text has been logged.
    bool Logged(std::string_view text);
    /// How many warnings that contain this text have been logged.
    int Warned(std::string_view text);

    /// A constructor may change these, and fill the data folder, before the engine starts.
    LaunchOptions options;

private:
    std::mutex logMutex;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    int logHook = 0;
};

}  // namespace engine
