#include <sys/wait.h>

#include "support/engine_test.h"

namespace rozized {
namespace {

using engine::files::Read;
using testing::HasSubstr;

class DriveTest : public engine::EngineTest {
protected:
    /// Answers with the exit code; what was printed is in `output`.
    int Run(std::string_view program, std::string_view arguments, std::string_view script = "") {
        engine::files::WriteAtomically(options.dataDir + "/script", script);
        const int status = std::system(fmt::format("cd '{}' && '{}/{}' {} <script >output 2>&1", options.dataDir,
                                                   engine::Application::ProgramPath(), program, arguments)
                                           .c_str());
        output = *Read(options.dataDir + "/output");
        return WEXITSTATUS(status);
    }

    std::string DumpAfterRandomPlay(int seed) {
        const std::string script = "scene DazarOvovBakery\nmonkey 6\ndump dump.json\n";
        EXPECT_EQ(Run("rozized-drive", fmt::format("--seed {} -", seed), script), 0) << output;
        return *Read(options.dataDir + "/dump.json");
    }

    std::string output;
};

TEST_F(DriveTest, ASeedAndAScriptDecideTheWholeRun) {
    const std::string first = DumpAfterRandomPlay(5);
    EXPECT_TRUE(DumpAfterRandomPlay(5) == first);
    EXPECT_FALSE(DumpAfterRandomPlay(6) == first);
}

TEST_F(DriveTest, AScriptFailsAtTheLineThatCannotBeCarriedOut) {
    for (const char* line :
         {"tap Nobody", "expect scene MainMap", "expect not exists Logo", "jump", "wait soon",
          "read x Nobody Thing.member", "repeat wait 0.1 until exists Nobody", "repeat until exists Logo"}) {
        EXPECT_EQ(Run("rozized-drive", "-", fmt::format("wait 0.1\n{}\n", line)), 1) << line;
        EXPECT_THAT(output, HasSubstr(fmt::format("-:2: {}", line)));
    }
}

TEST_F(DriveTest, TheGameRefusesABadStartInOneLine) {
    for (const char* arguments :
         {"--size huge", "--colour", "--data-dir script/below", "--data-dir . --settings none"}) {
        EXPECT_NE(Run("rozized", arguments), 0) << arguments;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

}  // namespace
}  // namespace rozized
