#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small typed values, kept beside the persistent folder. A key read as another type than it has gives the default.
/// Changes are written by Save, on pause and on quit. Main thread only.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Remove(std::string_view key);
    static void Clear();
    /// Logs a warning when the file cannot be written.
    static void Save();

private:
    friend class Application;
    static void Open(std::string path);
};

}  // namespace engine
