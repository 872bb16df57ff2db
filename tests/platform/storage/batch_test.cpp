/*
 * Checks that a batch of file changes goes in as a whole or not at all, through kills, failing
 * steps, damaged journals and folders in the wrong place. Prepare lays out the old files, Commit
 * runs the usual batch, and State and Leftovers then judge what is on the disk. Fault hooks are
 * called at the steps of the file work, where they end a forked process, fail the step or record
 * it. Part of a commit goes on in the background, so Background::WaitForAll comes before a fork
 * and before a look at the finished result. Reads and path checks are tested at the end.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <array>
#include <cstring>
#include <set>

#include "platform/core/background.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Three files that the batch replaces, one that it makes and one that it removes.
class BatchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = Application::PersistentDataPath() + "/records";
        journal = Application::PersistentDataPath() + "/test.journal";
        Prepare();
    }
    // Can be called again within a test: it clears the folder, sub/made included, but leaves the
    // journal and whatever lies beside it alone.
    void Prepare() const {
        files::Remove(folder);
        for (const char* name : {"a", "b", "c", "gone"}) files::WriteAtomically(Path(name), std::string("old ") + name);
    }
    // Some hooks capture locals of a test by reference, so none may stay in place once the test
    // body has returned.
    void TearDown() override {
        files::SetFaultHook(nullptr);
        files::SetReadFaultHook(nullptr);
    }

    std::string Path(std::string_view name) const { return fmt::format("{}/{}", folder, name); }

    // Covers three kinds of change: replacing a, b and c, making a file in a folder that is not
    // there yet, and removing gone.
    void Commit() const {
        files::Batch batch(journal);
        for (const char* name : {"a", "b", "c"}) batch.Write(Path(name), std::string("new ") + name);
        batch.Write(Path("sub/made"), "new made");
        batch.Remove(Path("gone"));
        batch.Commit();
    }

    /// Commits in a process that is killed once the journal is in, as it begins to put in the first new file.
    bool KillAtTheFirstNewFile() const {
        Background::WaitForAll();
        const pid_t child = fork();
        if (child == 0) {
            files::SetFaultHook([](const std::string& path) {
                // _exit ends the child without destructors or exit handlers, much as a kill would.
                // Status 0 tells the parent that this point was reached, and 1 that the commit
                // came to its end without it.
                if (path.ends_with(".staged")) _exit(0);
                return false;
            });
            Commit();
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    /// "old" or "new" when every file is as before or as after the batch, else what each holds.
    std::string State() const {
        std::vector<std::string> held;
        for (const char* name : {"a", "b", "c", "sub/made", "gone"}) {
            // A missing file counts as "none", which is how sub/made looks before the batch and
            // gone after it.
            held.push_back(files::Read(Path(name)).value_or("none"));
        }
        if (held == std::vector<std::string>{"old a", "old b", "old c", "none", "old gone"}) return "old";
        if (held == std::vector<std::string>{"new a", "new b", "new c", "new made", "none"}) return "new";
        return fmt::format("{}", fmt::join(held, ", "));
    }

    /// Files that no reader should meet once the batch is over.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> left;
        // The data folder is searched too, because the journal and its .partial file lie there.
        // What was set aside as .damaged is not counted.
        for (const std::string& sub : {folder, folder + "/sub", Application::PersistentDataPath()}) {
            for (const char* extension : {".staged", ".partial"}) {
                for (const std::string& name : files::ListFiles(sub, extension)) left.push_back(name);
            }
        }
        if (files::IsFile(journal)) left.push_back(journal);
        return left;
    }

    std::string folder;
    std::string journal;
};

TEST_F(BatchTest, AKillAtAnyStepLeavesAllOldOrAllNewOnceTheNextStartHasFinishedIt) {
    bool finished = false;
    std::set<std::string> seen;
    // Round n ends the child at its hook call number n, counted from 0. Once n is past the last
    // call, the child runs through and exits with 1, which ends the loop.
    for (int step = 0; !finished; ++step) {
        ASSERT_LT(step, 100);
        Prepare();
        // A queue that is served at the fork would have no thread in the child.
        Background::WaitForAll();
        const pid_t child = fork();
        if (child == 0) {
            int count = 0;
            // Set in the child alone, so the parent's own file work below runs without it.
            files::SetFaultHook([&](const std::string&) {
                if (count++ == step) _exit(0);
                return false;
            });
            Commit();
            // Including the steps that put the files on the disk after the commit.
            Background::WaitForAll();
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        finished = WEXITSTATUS(status) == 1;

        // Does what the next start would: it finishes a batch whose journal is in, and otherwise
        // clears away what the kill left.
        files::FinishBatch(journal);
        SCOPED_TRACE(step);
        const std::string state = State();
        EXPECT_TRUE(state == "old" || state == "new") << state;
        EXPECT_THAT(Leftovers(), testing::IsEmpty());
        seen.insert(state);
    }
    // Both must turn up: a kill before the journal is in gives old, one after it gives new. Only
    // one of them would mean that the kills missed a part of the commit.
    EXPECT_EQ(seen, (std::set<std::string>{"old", "new"}));
}

// Each step in turn fails, as a full disk or a failing one would; the game goes on saving, and then starts again.
TEST_F(BatchTest, AFailedStepFailsTheCommitAndTheNextBatchFinishesItFirst) {
    std::set<std::string> seen;
    for (const int cause : {ENOSPC, EIO}) {
        for (int step = 0;; ++step) {
            ASSERT_LT(step, 100);
            Prepare();
            files::Remove(Path("later"));
            int count = 0;
            // Fails a single step and lets the later ones through. The value returned is the error
            // number that the step reports, and 0 lets it pass.
            files::SetFaultHook([&](files::Step, const std::string&) { return count++ == step ? cause : 0; });
            bool thrown = false;
            try {
                Commit();
            } catch (const files::Error& error) {
                thrown = true;
                EXPECT_THAT(error.what(), HasSubstr(std::strerror(cause)));
            }
            // Steps in the background call the hook too, and it refers to count and step, so they
            // must be over before it is taken out and count is read.
            Background::WaitForAll();
            files::SetFaultHook(nullptr);
            const std::vector<std::string> errors = TakeErrors();
            // The calls were numbered 0 to count - 1. With 30 calls, step 30 would have failed
            // nothing, so every step has had its turn for this cause.
            if (count <= step) break;

            SCOPED_TRACE(fmt::format("{} at step {}", std::strerror(cause), step));
            // A failure to put the files on the disk after the commit is logged, and the journal keeps the save.
            EXPECT_TRUE(thrown != !errors.empty()) << thrown << errors.size();
            if (!thrown) EXPECT_THAT(errors, ElementsAre(HasSubstr(std::strerror(cause))));
            const std::string atFailure = State();
            // Without a journal there is nothing to finish the batch from, so the files must still
            // be as they were.
            if (!files::IsFile(journal)) {
                EXPECT_EQ(atFailure, "old");
                EXPECT_THAT(Leftovers(), testing::IsEmpty());
            }
            files::Batch later(journal);
            later.Write(Path("later"), "later");
            later.Commit();
            Background::WaitForAll();
            // Committing later has settled the failed batch first, so the state is whole by now
            // and the FinishBatch below must not change it.
            const std::string afterLater = State();
            EXPECT_TRUE(afterLater == "old" || afterLater == "new") << afterLater;
            files::FinishBatch(journal);
            EXPECT_EQ(State(), afterLater);
            EXPECT_EQ(files::Read(Path("later")), "later");
            EXPECT_THAT(Leftovers(), testing::IsEmpty());
            seen.insert(afterLater);
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"old", "new"}));
}

TEST_F(BatchTest, NoBatchGoesInWhileTheOneBeforeCannotBeFinished) {
    files::SetFaultHook([](files::Step step, const std::string& path) {
        // Fails the rename that puts b in place however often it is tried. The path given is the
        // target, so b.staged does not match.
        return step == files::Step::Rename && path.ends_with("/b") ? EIO : 0;
    });
    EXPECT_THROW(Commit(), files::Error);
    files::Batch later(journal);
    later.Write(Path("c"), "later c");
    // The journal still holds the first batch, and putting another in its place would lose the new
    // bytes of b.
    EXPECT_THROW(later.Commit(), files::Error);
    EXPECT_EQ(files::Read(Path("b")), "old b");
    files::SetFaultHook(nullptr);

    files::Batch last(journal);
    last.Write(Path("c"), "last c");
    last.Commit();
    Background::WaitForAll();
    // The last batch finishes the first one and then puts in its own c. "later c" is nowhere,
    // since that commit threw before its journal went in.
    EXPECT_EQ(State(), "new a, new b, last c, new made, none");
    EXPECT_THAT(Leftovers(), testing::IsEmpty());
}

// A power cut loses what is not on the disk yet: the journal is, with every new file's bytes, before any file is put
// in, and every file is before the journal goes.
TEST_F(BatchTest, TheJournalIsOnTheDiskBeforeAnyFileChangesAndGoesOnlyOnceTheyAreAll) {
    std::vector<std::string> steps;
    files::SetFaultHook([&](files::Step step, const std::string& path) {
        // The order has to match the values of files::Step, because the step is used as the index.
        static constexpr std::array kNames = {"write", "rename", "remove", "sync"};
        steps.push_back(fmt::format("{} {}", kNames[static_cast<int>(step)], path));
        return 0;
    });
    Commit();
    Background::WaitForAll();
    files::SetFaultHook(nullptr);
    // Gives the index of the first such step. One that was not recorded fails the test without
    // ending it, and then counts as coming after all the others.
    const auto at = [&](const std::string& step) {
        const auto found = std::ranges::find(steps, step);
        EXPECT_NE(found, steps.end()) << step;
        return found - steps.begin();
    };
    // A rename is sure to last only once the folder that holds the name is synced, hence this sync
    // of the data folder and those of the records folders below.
    const auto journalSynced = at("sync " + Application::PersistentDataPath());
    EXPECT_LT(at("sync " + journal + ".partial"), at("rename " + journal));
    EXPECT_LT(at("rename " + journal), journalSynced);
    const auto gone = at("remove " + journal);
    for (const char* name : {"a", "b", "c", "sub/made"}) {
        SCOPED_TRACE(name);
        EXPECT_LT(journalSynced, at("write " + Path(name) + ".staged"));
        EXPECT_LT(at("rename " + Path(name)), at("sync " + Path(name)));
        EXPECT_LT(at("sync " + Path(name)), gone);
    }
    EXPECT_LT(journalSynced, at("remove " + Path("gone")));
    EXPECT_LT(at("sync " + folder), gone);
    EXPECT_LT(at("sync " + folder + "/sub"), gone);
    EXPECT_EQ(State(), "new");
}

TEST_F(BatchTest, AJournalCutShortOnTheDiskIsSetAsideAndActedOnInNoPart) {
    ASSERT_TRUE(KillAtTheFirstNewFile());
    const std::string text = files::Read(journal).value();
    // Half the text lacks the closing "end" line, so it cannot pass for a whole batch.
    files::WriteAtomically(journal, text.substr(0, text.size() / 2));
    EXPECT_TRUE(files::FinishBatch(journal));
    // The child ended before any new file was put in, so the old state shows that no part of the
    // journal was followed.
    EXPECT_EQ(State(), "old");
    EXPECT_THAT(Leftovers(), testing::IsEmpty());
    EXPECT_TRUE(files::IsFile(journal + ".damaged"));
    EXPECT_TRUE(Logged("The journal of a save is damaged"));
}

TEST_F(BatchTest, WhatInterruptedWritesLeftIsRemovedAndNothingElse) {
    for (const char* name : {"a.staged", "sub/deep/b.partial"}) files::WriteAtomically(Path(name), "left");
    // A folder with such a name is not what a broken write leaves, so it has to stay.
    files::MakeFolders(Path("folder.staged"));
    files::RemoveLeftovers(folder);
    EXPECT_THAT(Leftovers(), testing::IsEmpty());
    // Leftovers does not look into sub/deep, so this file is asked for by name.
    EXPECT_FALSE(files::IsFile(Path("sub/deep/b.partial")));
    EXPECT_TRUE(files::IsFolder(Path("folder.staged")));
    EXPECT_EQ(State(), "old");
}

TEST_F(BatchTest, ADamagedJournalActsOnlyInItsOwnFolder) {
    const std::string outside = Application::PersistentDataPath() + "/../outside";
    files::WriteAtomically(outside, "kept");
    // If the W line for this path were followed, outside would hold "planted" afterwards.
    files::WriteAtomically(outside + ".staged", "planted");
    // The first three lines name the file outside, which must keep its content. The last one names
    // gone in the journal's own folder and is carried out, so that file is missing afterwards.
    files::WriteAtomically(
        journal, fmt::format("ready\nR {0}\nW {0}\nR /{1}\nR {2}/../gone\nR {2}/gone\n", outside, outside, folder));
    EXPECT_TRUE(files::FinishBatch(journal));
    EXPECT_EQ(files::Read(outside), "kept");
    EXPECT_FALSE(files::Read(Path("gone")));
    // Both files lie outside the data folder, so the test removes them itself.
    files::Remove(outside);
    files::Remove(outside + ".staged");
}

TEST_F(BatchTest, FilesThatWouldNotChangeAreNotWritten) {
    files::Batch batch(journal);
    batch.Write(Path("a"), "old a");
    batch.Remove(Path("missing"));
    int steps = 0;
    // The comma counts the call and then returns false, which lets the step go on.
    files::SetFaultHook([&](const std::string&) { return ++steps, false; });
    batch.Commit();
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(files::IsFile(journal));
}

// A folder where a file belongs, or a name longer than the system takes, is damage that no retry mends: it costs that
// file alone, the rest of the batch goes in, and so do the batches after it.
TEST_F(BatchTest, AFileThatNoRetryCanPutInIsLeftOutAndTheRestGoIn) {
    // 300 characters is more than the 255 that common file systems take for one name.
    const std::string tooLong = Path(std::string(300, 'x'));
    struct Case {
        const char* name;
        std::function<void()> damage;
        // Where the content of the folder must be found once it has been moved out of the way;
        // empty when the case has no such folder.
        std::string setAside;
    };
    const Case cases[] = {
        {"a folder at a file",
         [&] {
             // The file has to go first, since inside can only be written once b is a folder.
             files::Remove(Path("b"));
             files::WriteAtomically(Path("b/inside"), "kept");
         },
         Path("b.damaged/inside")},
        {"a folder at its new file", [&] { files::WriteAtomically(Path("b.staged/inside"), "kept"); },
         Path("b.staged.damaged/inside")},
        {"a name that is too long", [] {}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Prepare();
        test.damage();
        {
            // The changes of Commit with the impossible name in the middle, so that the ones after
            // it are seen to go in as well.
            files::Batch batch(journal);
            for (const char* name : {"a", "b", "c"}) batch.Write(Path(name), std::string("new ") + name);
            batch.Write(tooLong, "refused");
            batch.Write(Path("sub/made"), "new made");
            batch.Remove(Path("gone"));
            batch.Commit();
        }
        Background::WaitForAll();
        EXPECT_EQ(State(), "new");
        // Looks for the first 200 characters of the path only, so a log line that shortens it
        // still matches.
        EXPECT_TRUE(Logged("and is left out: " + tooLong.substr(0, 200)));
        if (!test.setAside.empty()) EXPECT_EQ(files::Read(test.setAside), "kept");
        EXPECT_THAT(Leftovers(), testing::IsEmpty());
        // A batch kept for another try would have to be finished before this one, so its going in
        // shows that nothing is held up.
        files::Batch later(journal);
        later.Write(Path("a"), "later a");
        later.Commit();
        Background::WaitForAll();
        EXPECT_EQ(files::Read(Path("a")), "later a");
    }
}

// As an earlier version left it: a journal that names what can never go in, kept at every start.
TEST_F(BatchTest, AJournalThatNamesWhatCannotGoInIsFinishedWithTheRest) {
    files::Remove(Path("b"));
    files::MakeFolders(Path("b/inside"));
    const std::string tooLong = std::string(300, 'x');
    // The number after W is the length of the content that follows, 5 for "new a", and the paths
    // start from the journal's folder.
    files::WriteAtomically(journal, fmt::format("batch\nW 5 records/a\nnew a\nW 5 records/b\nnew b\nW 1 records/{}\nx\n"
                                                "R records/gone\nend\n",
                                                tooLong));
    EXPECT_TRUE(files::FinishBatch(journal));
    EXPECT_EQ(files::Read(Path("a")), "new a");
    EXPECT_EQ(files::Read(Path("b")), "new b");
    EXPECT_TRUE(files::IsFolder(Path("b.damaged/inside")));
    EXPECT_FALSE(files::IsFile(Path("gone")));
    EXPECT_FALSE(files::IsFile(journal));
}

TEST_F(BatchTest, AFolderInThePlaceOfTheJournalIsSetAsideAndSavingGoesOn) {
    for (const std::string& path : {journal, journal + ".partial"}) {
        SCOPED_TRACE(path);
        Prepare();
        files::WriteAtomically(path + "/inside", "kept");
        Commit();
        Background::WaitForAll();
        EXPECT_EQ(State(), "new");
        EXPECT_EQ(files::Read(path + ".damaged/inside"), "kept");
        EXPECT_TRUE(Logged("A folder is in the place of the journal of the saves"));
        EXPECT_FALSE(files::IsFolder(path));
    }
}

// The folder of the data may be moved or restored elsewhere between a kill and the next start.
TEST_F(BatchTest, AJournalFindsItsFilesInAFolderThatHasMoved) {
    const std::string data = Application::PersistentDataPath();
    // Journal and records lie under one folder, so renaming it moves both and keeps their places
    // relative to each other.
    folder = data + "/old/records";
    journal = data + "/old/test.journal";
    Prepare();
    ASSERT_TRUE(KillAtTheFirstNewFile());
    // With no whole path in it, the journal can be followed from wherever it lies now.
    EXPECT_THAT(*files::Read(journal), Not(HasSubstr(data)));

    files::Rename(data + "/old", data + "/new");
    folder = data + "/new/records";
    journal = data + "/new/test.journal";
    EXPECT_TRUE(files::FinishBatch(journal));
    EXPECT_EQ(State(), "new");
    EXPECT_THAT(Leftovers(), testing::IsEmpty());
}

// An earlier version named each file by its whole path: in its own folder, and in one that has moved since, where
// the same path below the folder is meant.
TEST_F(BatchTest, AJournalOfAnEarlierVersionIsFinishedWhereverItsFolderIsNow) {
    for (const std::string& former : {Application::PersistentDataPath(), std::string("/elsewhere/before/files")}) {
        SCOPED_TRACE(former);
        Prepare();
        files::WriteAtomically(journal, fmt::format("batch\nW 5 {0}/records/a\nnew a\nW 8 {0}/records/sub/made\n"
                                                    "new made\nR {0}/records/gone\nend\n",
                                                    former));
        EXPECT_TRUE(files::FinishBatch(journal));
        // The journal names a, sub/made and gone, so b and c stay old.
        EXPECT_EQ(State(), "new a, old b, old c, new made, none");
        EXPECT_FALSE(files::IsFile(journal));
        EXPECT_FALSE(Logged("damaged"));
    }
    // Its paths cannot lead outside the folder, moved or not.
    files::WriteAtomically(journal, "batch\nW 1 /elsewhere/files/../../outside\nx\nend\n");
    EXPECT_TRUE(files::FinishBatch(journal));
    EXPECT_TRUE(Logged("The journal of a save is damaged"));
    EXPECT_FALSE(files::IsFile(Application::PersistentDataPath() + "/../outside"));
}

TEST_F(BatchTest, AReadTellsAFileThatCannotBeReadFromOneThatIsNotThere) {
    std::error_code error;
    EXPECT_EQ(files::Read(Path("missing"), error), std::nullopt);
    // A file that is not there is an answer and not a failure: no value, and an error code that
    // stays clear.
    EXPECT_FALSE(error);
    // "old a" is 5 bytes long: a limit of 5 takes it, while a limit of 4 refuses it instead of
    // cutting it short.
    EXPECT_EQ(files::Read(Path("a"), error, 5), "old a");
    EXPECT_FALSE(error);
    EXPECT_EQ(files::Read(Path("a"), error, 4), std::nullopt);
    EXPECT_EQ(error, std::errc::file_too_large);
    files::SetReadFaultHook([&](const std::string& path) { return path == Path("b") ? EACCES : 0; });
    EXPECT_EQ(files::Read(Path("b"), error), std::nullopt);
    EXPECT_EQ(error, std::errc::permission_denied);
    EXPECT_EQ(files::Read(Path("c"), error), "old c");
    files::SetReadFaultHook(nullptr);
    EXPECT_EQ(files::Read(Path("b"), error), "old b");
}

TEST_F(BatchTest, AReadTakesTheWholeFileWhateverItsSize) {
    for (const std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(4096), std::size_t(200'001)}) {
        std::string bytes(size, 'x');
        // Every seventh byte depends on its position, in a pattern that repeats after 182 bytes.
        // 4096 is no multiple of that, so a block of that size read twice or put in the wrong
        // place would show.
        for (std::size_t i = 0; i < size; i += 7) bytes[i] = static_cast<char>('a' + i % 26);
        files::WriteAtomically(Path("sized"), bytes);
        std::error_code error;
        // The limit is exactly the size, and an empty file must give an empty string and not a
        // missing value.
        EXPECT_EQ(files::Read(Path("sized"), error, size), bytes) << size;
        EXPECT_FALSE(error) << size;
    }
}

TEST(FilePaths, OnlyARelativePathWithNoPieceThatClimbsStaysInside) {
    // Dots matter only when a whole piece is "..", so names such as "..a", "b.." and "..." pass,
    // and so does the empty path.
    for (const std::string_view path : {"", "a", "a/b.data", "..a/b..", "a/.../b", "./a", "a//b"}) {
        EXPECT_TRUE(files::StaysInside(path)) << path;
    }
    using namespace std::string_view_literals;
    // "a/.." is refused although it would end up inside, since one climbing piece is enough. The
    // sv suffix keeps the zero byte in the last path, where a plain literal would end after the a.
    for (const std::string_view path : {".."sv, "../a"sv, "a/.."sv, "a/../b"sv, "/a"sv, "a\0b"sv}) {
        EXPECT_FALSE(files::StaysInside(path)) << path;
    }
}

TEST_F(BatchTest, APipeOrAFolderInThePlaceOfAFileIsNotRead) {
    const std::string pipe = Path("pipe");
    // Opening a pipe that has no writer can block for ever, so the read has to find out what it is
    // without waiting on it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(files::Read(pipe), std::nullopt);
    EXPECT_TRUE(Logged("not a regular file"));
    EXPECT_EQ(files::Read(folder), std::nullopt);
}

}  // namespace
}  // namespace engine
