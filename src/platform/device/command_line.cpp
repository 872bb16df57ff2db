/*
 * Binds the shared launch options to the parser, runs it, and turns its exceptions into exit
 * codes; no code means that the program goes on.
 */
#include "platform/device/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

namespace engine {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

Vec2i ParseSize(const std::string& text) {
    Vec2i size;
    char cross = 0;
    std::istringstream stream(text);
    // Reading the second number must reach the end of the text, so "800x600" passes and
    // "800x600px" fails. Clamping changes a size with either side out of range, so 32x600 is
    // refused.
    if (!(stream >> size.x >> cross >> size.y) || !stream.eof() || cross != 'x' ||
        size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return size;
}

}  // namespace

std::optional<int> ReadCommandLine(CLI::App& program, int argc, char** argv, LaunchOptions& options) {
    // The parser keeps references to `options`, which must stay alive for as long as it may parse.
    const auto setSize = [&options](const std::string& text) { options.screenSize = ParseSize(text); };
    program.add_option("--data-dir", options.dataDir, "Where the game keeps what it saves")->type_name("DIR");
    program.add_option_function<std::string>("--size", setSize, "The screen's size in pixels")->type_name("WxH");
    program.add_option("--settings", options.settingsFile, "Server addresses and keys")->type_name("FILE");
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return program.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return kUsageError;
    }
    return std::nullopt;
}

}  // namespace engine
