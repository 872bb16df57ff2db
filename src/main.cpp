/*
 * Reads the command line, opens the window, starts the engine and runs the window until it
 * returns. Errors end up as one line on stderr and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/core/application.h"
#include "platform/core/screen_size.h"
#include "platform/device/window.h"

int main(int argc, char** argv) {
    engine::LaunchOptions options{.headless = false};
    std::string sizeText = "1280x720";
    bool fullscreen = false;
    CLI::App parser("Make avatars, dress them and play with them.");
    parser.add_option("--data-dir", options.dataDir, "Where the game keeps what it saves");
    parser.add_option("--size", sizeText, "The window, as WIDTHxHEIGHT");
    parser.add_flag("--fullscreen", fullscreen, "Fill the display");
    parser.add_option("--settings", options.settingsFile, "Server addresses and keys");
    parser.add_option("link", options.link, "The link that the game is started with");
    try {
        parser.parse(argc, argv);
        const std::optional<engine::Vec2i> size = engine::ParseScreenSize(sizeText);
        if (!size) throw std::runtime_error("--size takes WIDTHxHEIGHT, such as 1280x720");

        engine::Window window("Rozized", *size, fullscreen);
        // The engine gets the size that the window really has, which may not be the one asked for.
        // It must be set before Start, which copies the options.
        options.screenSize = window.PictureSize();
        engine::Application::Start(options);
        window.Run();
        return 0;
    } catch (const CLI::CallForHelp& help) {
        // Help arrives as an exception too, so it is caught ahead of the general handler, which
        // would report it as an error.
        return parser.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "rozized: {}\n", error.what());
        return 1;
    }
}
