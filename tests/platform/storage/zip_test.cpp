/*
 * Packs folders and unpacks archives under the persistent data folder, then checks the files, the
 * entry names and the logged errors. Odd archives are built with libzip directly, and names are
 * read back with it, so neither depends on the code under test. Two kinds of refusal are told
 * apart: a bad entry stops the unpacking where it stands and leaves the earlier files, while a
 * broken limit is found before the folder is even made. Expected errors are collected with
 * TakeErrors after each step.
 */
#include "platform/storage/zip_utils.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <sstream>

#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class ZipTest : public EngineTest {
protected:
    std::string Data(const std::string& path) const { return Application::PersistentDataPath() + "/" + path; }

    /// An archive holding these entries, written as they stand, for names that Zip itself never makes.
    std::string RawArchive(const std::vector<std::pair<std::string, std::string>>& entries) const {
        const std::string path = Data("raw.zip");
        int error = 0;
        zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        for (const auto& [name, bytes] : entries) {
            // The final 0 leaves the bytes with the caller. libzip reads them only at zip_close,
            // so the entries must live until then; the loop binds them by reference and makes no
            // copies that would end too soon.
            zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
            zip_file_add(archive, name.c_str(), source, 0);
        }
        zip_close(archive);
        return path;
    }

    static std::vector<std::string> EntryNames(const std::string& path) {
        int error = 0;
        zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
        std::vector<std::string> names;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
            names.emplace_back(zip_get_name(archive, i, 0));
        // Closes the archive without writing. The names were copied into strings before this,
        // because the pointers libzip hands out belong to the archive.
        zip_discard(archive);
        return names;
    }
};

TEST_F(ZipTest, PacksFilesAndEmptyFoldersAndUnpacksThemWithTheirTimes) {
    files::WriteAtomically(Data("source/top.txt"), "top");
    // The length is given because the content starts with a zero byte, where a plain literal would
    // end. Three control bytes and the six characters of " inner" make 9.
    files::WriteAtomically(Data("source/deep/er/inner.bin"), std::string("\0\1\2 inner", 9));
    files::MakeFolders(Data("source/empty/too"));
    // Two days back, so a file merely stamped with the time of unpacking would fail the comparison
    // below.
    fs::last_write_time(Data("source/top.txt"), fs::file_time_type::clock::now() - std::chrono::hours(48));
    // Read back from the disk, since the file system may keep a coarser time than the one it was
    // given.
    const auto topTime = fs::last_write_time(Data("source/top.txt"));

    for (const auto level : {ZipUtils::CompressionLevel::Optimal, ZipUtils::CompressionLevel::Fastest,
                             ZipUtils::CompressionLevel::NoCompression}) {
        // Files left by the round before would otherwise stand in the way, as unpacking refuses to
        // replace a file.
        files::Remove(Data("out"));
        ASSERT_TRUE(ZipUtils::Zip(Data("source"), Data("a.zip"), level, false));
        // Only a folder with nothing in it has an entry of its own, ending in a slash; "deep/er"
        // is implied by its file. The matcher also fixes the order of the names.
        EXPECT_THAT(EntryNames(Data("a.zip")), ElementsAre("deep/er/inner.bin", "empty/too/", "top.txt"));

        ASSERT_TRUE(ZipUtils::Extract(Data("a.zip"), Data("out/file")));
        std::istringstream stream(*files::Read(Data("a.zip")));
        ASSERT_TRUE(ZipUtils::Extract(stream, Data("out/stream")));
        for (const char* form : {"out/file/", "out/stream/"}) {
            EXPECT_EQ(files::Read(Data(form + std::string("top.txt"))), "top");
            EXPECT_EQ(files::Read(Data(form + std::string("deep/er/inner.bin"))), std::string("\0\1\2 inner", 9));
            EXPECT_TRUE(files::IsFolder(Data(form + std::string("empty/too"))));
            const auto kept = fs::last_write_time(Data(form + std::string("top.txt")));
            // The classic time field of a ZIP entry counts in steps of two seconds, so an exact
            // match cannot be expected.
            EXPECT_LT(std::chrono::abs(kept - topTime), std::chrono::seconds(3));
        }
    }
}

TEST_F(ZipTest, BaseDirectoryPrefixesTheNames) {
    files::WriteAtomically(Data("base/a.txt"), "a");
    // The source is given with a trailing slash, and the prefix must still be "base".
    ASSERT_TRUE(ZipUtils::Zip(Data("base/"), Data("b.zip"), ZipUtils::CompressionLevel::Optimal, true));
    EXPECT_THAT(EntryNames(Data("b.zip")), ElementsAre("base/a.txt"));
}

TEST_F(ZipTest, RefusesEntriesThatLeaveTheFolderOrReplaceAFile) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> entries;
        // The file from the entry before the refused one, which stays after the failure.
        std::string kept;
    };
    // The ways out are a plain step up, a path that goes down one folder and up two, and an
    // absolute path. The last case stays inside but meets a file that is already there.
    const std::vector<Case> cases = {
        {{{"first.txt", "1"}, {"../escaped.txt", "x"}}, "first.txt"},
        {{{"first.txt", "1"}, {"sub/../../escaped.txt", "x"}}, "first.txt"},
        {{{"first.txt", "1"}, {"/tmp/escaped.txt", "x"}}, "first.txt"},
        {{{"first.txt", "1"}, {"existing.txt", "new"}}, "first.txt"},
    };
    for (const Case& c : cases) {
        files::Remove(Data("dest"));
        files::WriteAtomically(Data("dest/existing.txt"), "old");
        EXPECT_FALSE(ZipUtils::Extract(RawArchive(c.entries), Data("dest")));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ZipUtils::Extract, Failed unzipping archive with message: ")));
        EXPECT_EQ(files::Read(Data("dest/" + c.kept)), "1");
        EXPECT_EQ(files::Read(Data("dest/existing.txt")), "old");
        // This is where a single step up from "dest" would land.
        EXPECT_FALSE(files::IsFile(Data("escaped.txt")));
        EXPECT_FALSE(files::IsFile("/tmp/escaped.txt"));
    }
}

TEST_F(ZipTest, AnArchiveThatWouldUnpackToTooMuchIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> entries;
        ArchiveLimits limits;
        std::string why;
    };
    // Tight enough to be passed by one: 1 + 1000 = 1001 bytes against 1000, and three entries
    // against two. The third case below runs under the default limits instead.
    const ArchiveLimits small{.largestTotal = 1000, .mostEntries = 2};
    const std::vector<Case> cases = {
        {{{"first.txt", "1"}, {"large.bin", std::string(1000, 'x')}}, small, "unpacks to more than 1000 bytes"},
        {{{"first.txt", "1"}, {"second.txt", "2"}, {"third.txt", "3"}}, small, "has 3 entries, more than 2"},
        // Two megabytes that pack into two kilobytes.
        {{{"first.txt", "1"}, {"zeros.bin", std::string(2 << 20, '\0')}}, {}, "unpacks to 2097153 bytes from"},
    };
    for (const Case& c : cases) {
        files::Remove(Data("dest"));
        EXPECT_FALSE(ZipUtils::Extract(RawArchive(c.entries), Data("dest"), c.limits));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(c.why)));
        // Not even the harmless first entry was unpacked, since the folder itself does not exist.
        EXPECT_FALSE(files::IsFolder(Data("dest"))) << c.why;
    }
    // The saved values are padded with blanks, and pack to next to nothing: a small archive may be that dense.
    EXPECT_TRUE(ZipUtils::Extract(RawArchive({{"saved_data.json", std::string(500'000, ' ')}}), Data("dest")));
}

TEST_F(ZipTest, AnEntryThatHoldsMoreThanItDeclaresIsCutWhereItPassesThat) {
    const std::string path = RawArchive({{"first.txt", "1"}, {"liar.bin", std::string(100'000, 'x')}});
    std::string bytes = *files::Read(path);
    // The size it unpacks to, in the second entry's own header and in the archive's directory.
    for (const auto& [signature, offset] : {std::pair{"PK\3\4", 22}, {"PK\1\2", 24}}) {
        // The last match of each signature belongs to the second entry. The unpacked size is a
        // little-endian field of four bytes, at offset 22 in a local header and 24 in the
        // directory, so 0a 00 00 00 declares 10 bytes.
        bytes.replace(bytes.rfind(signature) + offset, 4, std::string("\x0a\0\0\0", 4));
    }
    files::WriteAtomically(path, bytes);
    // The declared sizes add up to 11 bytes, so the excess shows only while the entry is being
    // unpacked.
    EXPECT_FALSE(ZipUtils::Extract(path, Data("dest")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("liar.bin holds more than the 10 bytes it declares")));
    EXPECT_LE(fs::file_size(Data("dest/liar.bin")), 10U);
}

TEST_F(ZipTest, ReportsAnythingThatIsNotAnArchive) {
    std::istringstream empty;
    EXPECT_FALSE(ZipUtils::Extract(empty, Data("dest")));
    // What a download may hold when a server answers with an error page.
    std::istringstream page("<html>Bad gateway</html>");
    EXPECT_FALSE(ZipUtils::Extract(page, Data("dest")));
    EXPECT_FALSE(ZipUtils::Extract(Data("missing.zip"), Data("dest")));
    // One error for each of the three calls. Taking them leaves the list empty for the check of
    // Zip below.
    EXPECT_EQ(TakeErrors().size(), 3U);
    EXPECT_FALSE(ZipUtils::Zip(Data("no-folder"), Data("c.zip"), ZipUtils::CompressionLevel::Optimal, false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ZipUtils::Zip, Failed zipping folder with message: ")));
    EXPECT_FALSE(files::IsFile(Data("c.zip")));
}

}  // namespace
}  // namespace engine
