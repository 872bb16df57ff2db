#pragma once

#include <cstdint>
#include <istream>
#include <string>

struct zip;

namespace engine {

/// What an archive may unpack to; one that declares more is refused before anything is written. The defaults fit
/// the game's saved state many times over.
struct ArchiveLimits {
    std::uint64_t largestTotal = 64 << 20;
    std::uint64_t mostEntries = 10'000;
    /// Of the bytes unpacked to those of the archive, once they pass largestSmallTotal: what a saved state
    /// compresses by is far below, what a bomb does far above.
    std::uint64_t largestRatio = 100;
    std::uint64_t largestSmallTotal = 1 << 20;
};

/// Packs a folder into a zip archive (deflate) and unpacks one into a folder. Failures are logged and reported as
/// false; nothing is thrown. Main thread or any other, one archive at a time per call.
class ZipUtils {
public:
    enum class CompressionLevel { Optimal = 0, Fastest = 1, NoCompression = 2 };

    /// One entry per file at every depth, named by its path relative to the folder with "/" separators, plus one
    /// "name/" entry for each empty folder; with `includeBaseDirectory` the names start with the folder's own name.
    /// Entries keep the files' last write times.
    static bool Zip(const std::string& sourceFolderPath, const std::string& destinationZipPath,
                    CompressionLevel compressionLevel, bool includeBaseDirectory);

    /// Extracts every entry, in archive order, under the folder, which is made if needed, each streamed to its file.
    /// An archive over the limits, an entry whose path would leave the folder or that holds more than it declares, or
    /// a file that exists already, stops the extraction as a failure; entries written before it stay on disk.
    static bool Extract(const std::string& archivePath, const std::string& destinationFolder,
                        const ArchiveLimits& limits = {});
    /// The same for an archive held in a stream, which is read to its end and left open.
    static bool Extract(std::istream& stream, const std::string& destinationFolder, const ArchiveLimits& limits = {});

private:
    static void ExtractToDirectory(zip* archive, std::uint64_t archiveBytes, const std::string& destinationFolder,
                                   bool overwrite, const ArchiveLimits& limits);
    static void ExtractRelativeToDirectory(zip* archive, long long index, const std::string& destinationFolder,
                                           bool overwrite);
    static void ExtractToFile(zip* archive, long long index, const std::string& destinationFileName, bool overwrite);
};

}  // namespace engine
