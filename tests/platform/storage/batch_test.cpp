#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <set>

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// Three files that the batch replaces, one that it makes and one that it removes.
class BatchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = Application::PersistentDataPath() + "/records";
        journal = Application::PersistentDataPath() + "/test.journal";
        Prepare();
    }
    void Prepare() const {
        files::Remove(folder);
        for (const char* name : {"a", "b", "c", "gone"}) files::WriteAtomically(Path(name), std::string("old ") + name);
    }
    void TearDown() override { files::SetFaultHook(nullptr); }

    std::string Path(std::string_view name) const { return fmt::format("{}/{}", folder, name); }

    void Commit() const {
        files::Batch batch(journal);
        for (const char* name : {"a", "b", "c"}) batch.Write(Path(name), std::string("new ") + name);
        batch.Write(Path("sub/made"), "new made");
        batch.Remove(Path("gone"));
        batch.Commit();
    }

    /// "old" or "new" when every file is as before or as after the batch, else what each holds.
    std::string State() const {
        std::vector<std::string> held;
        for (const char* name : {"a", "b", "c", "sub/made", "gone"}) {
            held.push_back(files::Read(Path(name)).value_or("none"));
        }
        if (held == std::vector<std::string>{"old a", "old b", "old c", "none", "old gone"}) return "old";
        if (held == std::vector<std::string>{"new a", "new b", "new c", "new made", "none"}) return "new";
        return fmt::format("{}", fmt::join(held, ", "));
    }

    /// Files that no reader should meet once the batch is over.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> left;
        for (const std::string& name : files::ListFiles(folder, ".staged")) left.push_back(name);
        for (const std::string& name : files::ListFiles(folder + "/sub", ".staged")) left.push_back(name);
        if (files::IsFile(journal)) left.push_back(journal);
        return left;
    }

    std::string folder;
    std::string journal;
};

TEST_F(BatchTest, AKillAtAnyStepLeavesAllOldOrAllNewOnceTheNextStartHasFinishedIt) {
    bool finished = false;
    std::set<std::string> seen;
    for (int step = 0; !finished; ++step) {
        ASSERT_LT(step, 100);
        Prepare();
        const pid_t child = fork();
        if (child == 0) {
            int count = 0;
            files::SetFaultHook([&](const std::string&) {
                if (count++ == step) _exit(0);
                return false;
            });
            Commit();
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        finished = WEXITSTATUS(status) == 1;

        files::FinishBatch(journal);
        SCOPED_TRACE(step);
        const std::string state = State();
        EXPECT_TRUE(state == "old" || state == "new") << state;
        EXPECT_THAT(Leftovers(), testing::IsEmpty());
        seen.insert(state);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"old", "new"}));
}

TEST_F(BatchTest, AFailedStepLeavesAllOldAndSaysSoOrLeavesTheRestToTheNextStart) {
    for (int step = 0;; ++step) {
        ASSERT_LT(step, 100);
        Prepare();
        int count = 0;
        files::SetFaultHook([&](const std::string&) { return count++ == step; });
        bool failed = false;
        try {
            Commit();
        } catch (const files::Error&) {
            failed = true;
        }
        files::SetFaultHook(nullptr);
        if (count <= step) break;

        SCOPED_TRACE(step);
        EXPECT_TRUE(failed);
        // Once the journal is ready the new files are the save, whatever fails after.
        const bool committed = files::IsFile(journal);
        if (!committed) {
            EXPECT_EQ(State(), "old");
            EXPECT_THAT(Leftovers(), testing::IsEmpty());
        }
        files::FinishBatch(journal);
        EXPECT_EQ(State(), committed ? "new" : "old");
        EXPECT_THAT(Leftovers(), testing::IsEmpty());
    }
}

TEST_F(BatchTest, ADamagedJournalActsOnlyInItsOwnFolder) {
    const std::string outside = Application::PersistentDataPath() + "/../outside";
    files::WriteAtomically(outside, "kept");
    files::WriteAtomically(outside + ".staged", "planted");
    files::WriteAtomically(
        journal, fmt::format("ready\nR {0}\nW {0}\nR /{1}\nR {2}/../gone\nR {2}/gone\n", outside, outside, folder));
    EXPECT_TRUE(files::FinishBatch(journal));
    EXPECT_EQ(files::Read(outside), "kept");
    EXPECT_FALSE(files::Read(Path("gone")));
    files::Remove(outside);
    files::Remove(outside + ".staged");
}

TEST_F(BatchTest, FilesThatWouldNotChangeAreNotWritten) {
    files::Batch batch(journal);
    batch.Write(Path("a"), "old a");
    batch.Remove(Path("missing"));
    int steps = 0;
    files::SetFaultHook([&](const std::string&) { return ++steps, false; });
    batch.Commit();
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(files::IsFile(journal));
}

TEST_F(BatchTest, APipeOrAFolderInThePlaceOfAFileIsNotRead) {
    const std::string pipe = Path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(files::Read(pipe), std::nullopt);
    EXPECT_TRUE(Logged("not a regular file"));
    EXPECT_EQ(files::Read(folder), std::nullopt);
}

}  // namespace
}  // namespace engine
