#pragma once

#include <optional>

#include "platform/core/application.h"

namespace CLI {
class App;
}

namespace engine {

/// Adds --data-dir, --size and --settings to the program's own options and reads them all. Gives an exit code when the
/// program should end now, after printing its help or one line about a bad argument.
std::optional<int> ReadCommandLine(CLI::App& program, int argc, char** argv, LaunchOptions& options);

}  // namespace engine
