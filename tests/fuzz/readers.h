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
};

std::span<const Reader> Readers();

}  // namespace rozized::fuzz
