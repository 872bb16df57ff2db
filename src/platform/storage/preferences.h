#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Small typed values, kept beside the persistent folder. A key read as another type than it has gives the default.
/// Changes are written by Save, on pause and on quit, in the background. Main thread only.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    /// Every value that is a text, by its key.
    static std::vector<std::pair<std::string, std::string>> Texts();
    static void Remove(std::string_view key);
    static void Clear();
    /// Queues a write of the file, which is put on the disk; one that fails is logged as a warning, and the values
    /// are written again at the next Save.
    static void Save();
    /// Blocks until the queued writes are done.
    static void WaitForWrites();

private:
    friend class Application;
    static void Open(std::string path);
};

}  // namespace engine
