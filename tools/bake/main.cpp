// Turns content/art/**/*.svg into the sprite files that the game draws. Only what has changed is baked.

#include <fmt/format.h>
#include <glib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/render/sprite_file.h"
#include "rasterize.h"

namespace {

namespace fs = std::filesystem;

struct Job {
    fs::path source, output;
};

// Names both the marker file in the output folder and the cache's subfolder, so a new version
// leaves old sprites behind in both. Version 3 would give "00000003".
const std::string kVersionName = fmt::format("{:08x}", engine::SpriteFileHeader::kVersion);

// A missing folder counts as empty. The list is complete before it is returned, so the caller may
// delete the files it names.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    return files;
}

// A file that cannot be opened reads as empty, which Bake takes as a cache miss.
std::string ReadFile(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Whoever reads the file meanwhile sees all of the old bytes or all of the new.
bool Replace(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const auto flags = GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
    return g_file_set_contents_full(path.c_str(), bytes.data(), static_cast<gssize>(bytes.size()), flags, 0666,
                                    nullptr);
}

/// Baked sprites are also kept in the user's cache by the hash of their drawing, which serves every build folder.
fs::path CachePath(const std::string& svg) {
    // The key is the drawing's content, so a renamed or copied drawing is not rasterized again. If
    // RasterizeSprite comes to draw the same SVG differently, cached sprites stay in use until
    // kVersion changes.
    const std::unique_ptr<char, void (*)(void*)> hash(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, svg.data(), static_cast<gssize>(svg.size())), g_free);
    return fs::path(g_get_user_cache_dir()) / "rozized" / kVersionName / hash.get();
}

void Bake(const Job& job) {
    // Read before the content: if the drawing is edited in between, the output gets the older time
    // and the next run bakes it again.
    const fs::file_time_type sourceTime = fs::last_write_time(job.source);
    const std::string svg = ReadFile(job.source);
    const fs::path cached = CachePath(svg);
    std::string sprite = ReadFile(cached);
    if (sprite.empty()) {
        sprite = bake::RasterizeSprite(svg);
        // A failure here is let pass, as it only costs another rasterizing later.
        Replace(cached, sprite);
    }
    if (!Replace(job.output, sprite)) throw std::runtime_error("cannot write " + job.output.string());
    // Writing set the time to now; Plan needs the drawing's own time to see the output as current.
    fs::last_write_time(job.output, sourceTime);
}

/// Removes the outputs that have no drawing any more, and lists those that do not carry their drawing's time.
std::vector<Job> Plan(const fs::path& art, const fs::path& out) {
    // Without this version's marker the whole folder is emptied, so `out` must hold nothing but
    // baked files.
    if (!fs::exists(out / kVersionName)) {
        fs::remove_all(out);
        Replace(out / kVersionName, "");
    }
    std::vector<Job> jobs;
    std::set<fs::path> wanted;
    for (const fs::path& source : FilesBelow(art, ".svg")) {
        const fs::path output = (out / source.lexically_relative(art)).replace_extension(".sprite");
        // Current outputs are noted too, or the loop below would delete them.
        wanted.insert(output);
        std::error_code missing;
        // A missing output yields the minimum time and so gets a job. Testing for a difference
        // rather than for newer also catches a drawing put back to an older time.
        if (fs::last_write_time(output, missing) != fs::last_write_time(source)) jobs.push_back({source, output});
    }
    for (const fs::path& output : FilesBelow(out, ".sprite")) {
        if (!wanted.contains(output)) fs::remove(output);
    }
    return jobs;
}

bool RunAll(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        // Each fetch of the counter gives an index to one worker only; a worker stops at the first
        // index past the end.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            try {
                Bake(jobs[index]);
            } catch (const std::exception& error) {
                // An exception that left the thread would end the program; caught here, it lets
                // the other drawings go on.
                fmt::print(stderr, "{}: {}\n", jobs[index].source.string(), error.what());
                succeeded = false;
            }
        }
    };
    std::vector<std::jthread> workers;
    // hardware_concurrency may answer 0 when it does not know.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work);
    // Destroying the jthreads joins them, which must happen before the result is read.
    workers.clear();
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: rozized-bake CONTENT_DIR OUT_DIR\n");
        return 2;
    }
    try {
        // Works on the "art" subfolders, so Plan never clears OUT_DIR itself.
        return RunAll(Plan(fs::path(argv[1]) / "art", fs::path(argv[2]) / "art")) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "rozized-bake: {}\n", error.what());
        return 1;
    }
}
