#pragma once

#include <span>
#include <string>

namespace rozized::fuzz {

/// A reader of bytes that come from outside the program. The application must be running.
struct Reader {
    const char* name;
    /// A well-formed input.
    std::string (*sample)();
    /// Whether the bytes were accepted. No input may crash it or make it throw.
    bool (*read)(const std::string& bytes);
    /// Whether an empty input is a sound one, as a settings file of nothing is.
    bool acceptsEmpty = false;
    /// Whether a damaged input is logged as an error, as an archive that cannot be unpacked is.
    bool logsErrors = false;
};

std::span<const Reader> Readers();

}  // namespace rozized::fuzz
