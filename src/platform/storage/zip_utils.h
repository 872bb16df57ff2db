#pragma once

#include <istream>
#include <string>

struct zip;

namespace engine {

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

    /// Extracts every entry, in archive order, under the folder, which is made if needed. An entry whose path would
    /// leave the folder, or a file that exists already, stops the extraction as a failure; entries written before it
    /// stay on disk.
    static bool Extract(const std::string& archivePath, const std::string& destinationFolder);
    /// The same for an archive held in a stream, which is read to its end and left open.
    static bool Extract(std::istream& stream, const std::string& destinationFolder);

private:
    static void ExtractToDirectory(zip* archive, const std::string& destinationFolder, bool overwrite);
    static void ExtractRelativeToDirectory(zip* archive, long long index, const std::string& destinationFolder,
                                           bool overwrite);
    static void ExtractToFile(zip* archive, long long index, const std::string& destinationFileName, bool overwrite);
};

}  // namespace engine
