/*
 * Checks which log lines reach a main-thread hook: nested ones and a guarded exception do, those
 * from another thread or after removal don't.
 */
#include "platform/core/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

TEST(LogTest, MainThreadHooksMayLogAndSeeOnlyTheMainThreadsLinesInOrder) {
    std::vector<std::string> seen;
    const int id = AddMainThreadLogHook([&](const LogLine& line) {
        seen.push_back(line.text + (line.exception ? "!" : ""));
        // The text test ends the recursion: the nested line enters this hook again, fails the test
        // and logs nothing more.
        if (line.text == "first") LogInfo("said by the hook");
    });
    LogInfo("first");
    std::thread([] { LogInfo("from elsewhere"); }).join();
    Guard(nullptr, [] { throw std::runtime_error("thrown"); });
    RemoveLogHook(id);
    LogInfo("after");
    EXPECT_THAT(seen, testing::ElementsAre("first", "said by the hook", "thrown!"));
}

}  // namespace
}  // namespace engine
