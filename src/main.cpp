#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/device/command_line.h"
#include "platform/device/window.h"

int main(int argc, char** argv) {
    engine::LaunchOptions options{.headless = false};
    bool fullscreen = false;
    CLI::App program("Make avatars, dress them and play with them", "rozized");
    program.add_flag("--fullscreen", fullscreen, "Fill the display");
    program.add_option("LINK", options.link, "The link that the game is opened with");
    if (const std::optional<int> exitCode = engine::ReadCommandLine(program, argc, argv, options)) return *exitCode;

    try {
        engine::Window window("Rozized", options.screenSize, fullscreen);
        options.screenSize = window.PictureSize();
        engine::Application::Start(options);
        window.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "rozized: {}\n", error.what());
        return 1;
    }
}
