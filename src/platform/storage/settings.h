#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Server addresses and keys: the YAML file given with --settings, else settings.yaml in the data folder. A key of a
/// nested map is written with dots, as "analytics.address".
class Settings {
public:
    /// Empty when it is not set.
    static std::string Get(std::string_view key);
    static void Set(std::string_view key, std::string value);
    /// Adds the file's settings, warning of each key that no SettingKey names. Throws when it cannot be read as a
    /// map, and then adds none.
    static void Load(const std::string& path);
    /// Forgets every setting; the start of the engine begins with none but those of its file.
    static void Clear();
};

/// A key of the settings that the program reads, declared once at namespace scope, so that a key of the file that
/// none names is warned of, as a misspelt one is.
class SettingKey {
public:
    explicit SettingKey(const char* name);
    std::string Get() const { return Settings::Get(name); }
    operator std::string_view() const { return name; }

    const char* const name;
};

}  // namespace engine
