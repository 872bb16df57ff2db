#pragma once

#include <string>

namespace rozized {

/// Named statistics, kept in memory and written by SaveStats.
class SavedStats {
public:
    static int GetInt(const std::string& statName, int fallback = 0);
    static std::string GetString(const std::string& statName, const std::string& fallback = "");
    static void SetInt(const std::string& statName, int value);
    static void SetString(const std::string& statName, std::string value);
    static void SaveStats();
};

}  // namespace rozized
