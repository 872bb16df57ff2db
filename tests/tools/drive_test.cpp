#include <sys/wait.h>

#include <csignal>

#include <filesystem>
#include <future>

#include "support/engine_test.h"

namespace rozized {
namespace {

using engine::files::Read;
using testing::HasSubstr;
using testing::IsEmpty;

/// A hash of every file that the game keeps in a data folder, by its path there. Where a file names the folder itself,
/// the name is left out, so that two folders can hold the same. The saved values' backup is left out too: it is
/// whichever of their writes came before the last one that the disk took, for a write that a newer one overtakes in
/// the queue is skipped.
std::map<std::string, std::size_t> Digest(const std::string& folder) {
    std::map<std::string, std::size_t> digest;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "saved_data_backup.json") continue;
        std::string text = *Read(entry.path().string());
        for (std::size_t at; (at = text.find(folder)) != std::string::npos;) text.replace(at, folder.size(), "DATA");
        digest[std::filesystem::relative(entry.path(), folder).string()] = std::hash<std::string>{}(text);
    }
    return digest;
}

/// The files that only one of the two holds, or that differ.
std::vector<std::string> Differences(const std::map<std::string, std::size_t>& one,
                                     const std::map<std::string, std::size_t>& other) {
    std::vector<std::string> differences;
    for (const auto& [path, hash] : one) {
        if (!other.contains(path) || other.at(path) != hash) differences.push_back(path);
    }
    for (const auto& [path, hash] : other) {
        if (!one.contains(path)) differences.push_back(path);
    }
    return differences;
}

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

// Whatever draws on a source of chance or time that is not the platform's makes the two folders part.
TEST_F(DriveTest, OneSeedPlaysAJourneyTheSameWayInTwoDataFolders) {
    const auto play = [&](const std::string& name, int seed) {
        const std::string folder = options.dataDir + "/" + name;
        const std::string journey = "scene DazarOvovMain\nmonkey 30 DazarOvovMain\nwait 8\ncensus end\nscene MainMap\n";
        EXPECT_EQ(Run("rozized-drive", fmt::format("--data-dir '{}' --seed {} -", folder, seed), journey), 0) << output;
        return folder;
    };
    const std::string first = play("first", 3), second = play("second", 3), other = play("other", 4);

    // The census at the end of the play, and the one that leaving the café saved with its records.
    for (const char* census : {"/files/census/end", "/files/census/saved"}) {
        EXPECT_EQ(Read(second + census), Read(first + census)) << census;
        EXPECT_NE(Read(first + census).value_or(""), "") << census;
    }
    EXPECT_THAT(Differences(Digest(first), Digest(second)), IsEmpty());
    // The play leaves its mark: another seed puts things elsewhere.
    EXPECT_NE(Read(other + "/files/census/end"), Read(first + "/files/census/end"));
}

// A note taken from the cash machine and the balance it leaves go in as one save: a kill before any step of writing
// the records after it, however long after the saved values have been written, leaves the balance of before with no
// note, or the lower one with it.
TEST_F(DriveTest, AKillAtEachWriteAfterANoteIsTakenLeavesTheBalanceAndTheNoteTogether) {
    const std::string market = "scene ZozUdiZivideMain\n";
    const auto drive = [](const std::string& folder, const std::string& arguments, const std::string& script) {
        engine::files::WriteAtomically(folder + ".script", script);
        const int status =
            std::system(fmt::format("'{}/rozized-drive' --data-dir '{}' {} '{}.script' >'{}.log' 2>&1",
                                    engine::Application::ProgramPath(), folder, arguments, folder, folder)
                            .c_str());
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    };
    const std::string first = options.dataDir + "/first";
    ASSERT_EQ(drive(first, "", market + "scene MainMap\n"), 0) << *Read(first + ".log");
    const std::string take = market + "aim\ntap ATM/CashFront\nwait 2\nscene MainMap\n";
    const auto holds = [&](const std::string& folder, int balance, int notes) {
        return drive(folder, "",
                     fmt::format("{}expect field ATM ATMMachineController.Balance = {}\nexpect count SmallNote = {}\n",
                                 market, balance, notes)) == 0;
    };
    // A few at a time, each in a copy of the first folder; a run that is not killed has written all there is.
    constexpr int kAtOnce = 4;
    int killed = 0;
    for (int round = 0; killed == round * kAtOnce; ++round) {
        std::vector<std::future<bool>> kills;
        for (int step = round * kAtOnce + 1; step <= (round + 1) * kAtOnce; ++step) {
            kills.push_back(std::async(std::launch::async, [&, step] {
                const std::string folder = fmt::format("{}/kill{}", options.dataDir, step);
                std::filesystem::copy(first, folder, std::filesystem::copy_options::recursive);
                if (drive(folder, fmt::format("--kill-at-write {}", step), take) != 128 + SIGKILL) return false;
                EXPECT_TRUE(holds(folder, 10, 0) || holds(folder, 9, 1)) << "killed before step " << step;
                return true;
            }));
        }
        for (std::future<bool>& kill : kills) killed += kill.get();
        ASSERT_LT(round, 50);
    }
    EXPECT_GT(killed, 10);
    // Past the last step the note was taken and saved.
    const std::string whole = fmt::format("{}/kill{}", options.dataDir, killed + 1);
    EXPECT_TRUE(holds(whole, 9, 1)) << *Read(whole + ".log");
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
