#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include "platform/net/network.h"
#include "support/engine_test.h"

namespace engine {

/// For what must hold across restarts. Each session is a process of its own on the test's data folder; the test's own
/// process runs no engine, and so is free to hold servers and to damage files between sessions.
class SessionsTest : public EngineTest {
protected:
    void SetUp() override {}

    /// Starts the engine, runs `play` and shuts down. Expectations inside it count for the test.
    void Session(const std::function<void()>& play) { AwaitSession(BeginSession(play)); }

    static void AwaitSession(pid_t session) {
        int status = 0;
        waitpid(session, &status, 0);
        EXPECT_EQ(status, 0) << "A session failed";
    }

    /// A Session that is not waited for; answers with the process id.
    pid_t BeginSession(const std::function<void()>& play) {
        std::fflush(nullptr);
        if (const pid_t child = fork(); child != 0) return child;
        Guard(nullptr, [&] {
            Network::SetReachable(true);
            Application::Start(options);
            play();
        });
        Application::Shutdown();
        EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
        std::fflush(nullptr);
        _exit(HasFailure());
    }

    void WriteSettings(const std::string& yaml) { files::WriteAtomically(options.dataDir + "/settings.yaml", yaml); }
    std::string PersistentFile(const std::string& name) const { return options.dataDir + "/files/" + name; }

    /// The start-up of a game that has only these templates in its first scene.
    static void StartWith(std::initializer_list<const char*> templates) {
        Application::RunPhase(Phase::BeforeSplash);
        for (const char* name : templates) Template<>(name).Instantiate();
        Application::RunPhase(Phase::AfterFirstScene);
    }
};

}  // namespace engine
