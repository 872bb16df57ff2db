/*
 * Runs the game without a window, either to play a script line by line or to check its content,
 * and turns the outcome into an exit code. Run prepares the data folder and the fault hook, then
 * Play feeds each line to a ScriptPlayer. A `restart` line replaces the process by way of Restart,
 * which hands the remaining state over as command-line options. The engine is shut down before the
 * data folder is removed, and errors in the log make the run fail even if every command succeeded.
 */
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "platform/assets/content.h"
#include "platform/core/screen_size.h"
#include "platform/scene/content_check.h"
#include "platform/storage/files.h"
#include "script_player.h"

namespace rozized::drive {
namespace {

/// The simulated wall clock starts here, an hour later for each line that earlier processes have played.
constexpr std::chrono::sys_days kFirstDay = std::chrono::January / 1 / 2030;

struct Arguments {
    // The seed must hold a value from the start: main binds the parser to the number inside the
    // optional, and Restart and the monkey read it unchecked.
    engine::LaunchOptions launch{.seed = 1};
    std::string size = "1280x720";
    std::string script;
    bool checkContent = false;
    bool unused = false;
    bool verbose = false;
    /// Zero for none.
    int killAtWrite = 0;
    int failAtWrite = 0;
    // Looked up only when one of the two counts above is set.
    std::string fault = "ENOSPC";
    // For the process that goes on after a `restart`.
    std::size_t firstLine = 0;
    // Set by the process that makes a temporary folder and handed on through restarts, so that the
    // last one removes it.
    bool ownsDataDir = false;
};

std::string ReadScript(const std::string& path) {
    if (path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (const auto text = engine::files::Read(path)) return *text;
    throw std::runtime_error("Cannot read the script " + path);
}

/// Replaces this process by a fresh one that plays the rest of the script on the same data.
[[noreturn]] void Restart(const Arguments& arguments, const std::string& script, std::size_t nextLine) {
    const engine::LaunchOptions& launch = arguments.launch;
    // Standard input has been read to its end by now, so the next process could not read it again;
    // the text is kept beside the data and its path takes the place of "-".
    const std::string path = arguments.script == "-" ? launch.dataDir + "/script" : arguments.script;
    if (arguments.script == "-") engine::files::WriteAtomically(path, script);
    std::vector<std::string> words{"rozized-drive", "--data-dir", launch.dataDir, "--size", arguments.size};
    // The next seed makes random play differ after the restart. The line number is an index from
    // zero: a `restart` at index 4 passes on 5, which also sets the new process's clock.
    words.insert(words.end(), {"--seed", std::to_string(*launch.seed + 1), "--first-line", std::to_string(nextLine)});
    if (!launch.settingsFile.empty()) words.insert(words.end(), {"--settings", launch.settingsFile});
    // The link and the fault options are not passed on, so they act only in the process that was
    // given them.
    if (arguments.ownsDataDir) words.emplace_back("--own-data-dir");
    if (arguments.verbose) words.emplace_back("--verbose");
    words.push_back(path);
    std::vector<char*> pointers;
    // Taken only once the list is complete, because a growing vector moves its strings and would
    // leave these pointers dangling.
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    // A successful exec discards whatever is still in the stdio buffers.
    std::fflush(nullptr);
    execv("/proc/self/exe", pointers.data());
    // Reached only if execv fails, since on success it does not return.
    throw std::runtime_error("Cannot start the game again");
}

/// A step of writing the records, their journal or the census that goes with them.
bool IsRecordStep(const std::string& path) {
    return engine::Contains(path, "/files/Data/") || engine::Contains(path, "/files/records.journal") ||
           engine::Contains(path, "/files/census/");
}

/// Stands in for a kill, or a failing disk, at the most telling moment: in the midst of writing the records. The
/// failed step is told on the standard output.
void FaultAtWrite(const Arguments& arguments) {
    if (arguments.killAtWrite <= 0 && arguments.failAtWrite <= 0) return;
    static const std::map<std::string, int> kCauses = {{"EIO", EIO}, {"ENOSPC", ENOSPC}};
    const auto cause = kCauses.find(arguments.fault);
    if (cause == kCauses.end()) throw std::runtime_error("--fault takes EIO or ENOSPC");
    // The numbers are captured by value because the hook outlives this call. It returns zero to
    // let a step go ahead, or the errno value that the step is to fail with.
    engine::files::SetFaultHook([kill = arguments.killAtWrite, fail = arguments.failAtWrite, error = cause->second](
                                    engine::files::Step step, const std::string& path) {
        if (!IsRecordStep(path)) return 0;
        // Incremented and read in one go, since steps on other threads count too. The first step
        // gets 1, so a limit of zero matches none.
        const int count = ++writesSinceAim;
        if (count == kill) raise(SIGKILL);
        if (count != fail) return 0;
        // In the order of engine::files::Step, whose value is the index.
        static constexpr std::array kSteps = {"write", "rename", "remove", "sync"};
        fmt::print("fault: {} {} {}\n", kSteps.at(static_cast<std::size_t>(step)), std::strerror(error), path);
        return error;
    });
}

bool Play(const Arguments& arguments, LogRecord& log) {
    const std::string script = ReadScript(arguments.script);
    const std::vector<std::string> lines = engine::Split(script, '\n');
    // Set before the start, so that the game never sees another time. With a first line of 30 the
    // clock begins at 06:00 on 2 January.
    engine::Time::SetWall(kFirstDay + std::chrono::hours(arguments.firstLine));
    engine::Application::Start(arguments.launch);
    ScriptPlayer player(log);
    for (std::size_t i = arguments.firstLine; i < lines.size(); ++i) {
        const std::vector<std::string> words = WordsOf(lines[i]);
        if (words.empty()) continue;
        if (words == std::vector<std::string>{"restart"}) {
            engine::Application::Shutdown();
            // Checked after the shutdown to include its errors, and before the restart because the
            // next process begins with an empty record.
            if (log.ErrorCount() > 0) return false;
            Restart(arguments, script, i + 1);
        }
        try {
            player.Run(words);
        } catch (const std::exception& error) {
            // Lines are shown counted from one, with the words as written, before any `$NAME` is
            // filled in.
            fmt::print(stderr, "{}:{}: {}: {}\n", arguments.script, i + 1, engine::Join(words, " "), error.what());
            return false;
        }
    }
    return true;
}

// Works on its own copy, so turning the game's start off does not reach the caller's arguments.
// Listing unused classes runs the full check first.
void CheckContent(Arguments arguments) {
    arguments.launch.startGame = false;
    engine::Application::Start(arguments.launch);
    engine::CheckAllContent();
    if (!arguments.unused) return;
    for (const std::string& name : engine::Content::UnusedComponents()) fmt::print("{}\n", name);
}

int Run(Arguments& arguments) {
    const std::optional<engine::Vec2i> size = engine::ParseScreenSize(arguments.size);
    if (!size) throw std::runtime_error("--size takes WIDTHxHEIGHT, such as 1280x720");
    arguments.launch.screenSize = *size;
    if (arguments.verbose) engine::SetPrintedLogLevel(engine::LogLevel::Info);
    if (arguments.launch.dataDir.empty()) {
        arguments.launch.dataDir = std::filesystem::temp_directory_path() / "rozized-drive-XXXXXX";
        // Overwrites the X's in the string's own buffer, so dataDir holds the real name
        // afterwards.
        if (!mkdtemp(arguments.launch.dataDir.data())) throw std::runtime_error("Cannot make a temporary data folder");
        arguments.ownsDataDir = true;
    }

    LogRecord log;
    FaultAtWrite(arguments);
    bool played = true;
    if (arguments.checkContent || arguments.unused) {
        CheckContent(arguments);
    } else {
        played = Play(arguments, log);
    }
    engine::Application::Shutdown();
    if (arguments.ownsDataDir) engine::files::Remove(arguments.launch.dataDir);
    if (log.ErrorCount() > 0) fmt::print(stderr, "Errors were logged: {}\n", log.ErrorCount());
    // One means that the script failed or errors were logged; main returns two for bad arguments
    // and other exceptions that get that far.
    return played && log.ErrorCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace rozized::drive

int main(int argc, char** argv) {
    // Each finished line leaves at once even into a pipe, so output before a SIGKILL is not lost.
    setlinebuf(stdout);
    rozized::drive::Arguments arguments;
    CLI::App parser("Plays Rozized from a script, with no window, on a simulated clock.");
    parser.add_option("--data-dir", arguments.launch.dataDir,
                      "The game's data; by default a folder that is thrown away");
    parser.add_option("--size", arguments.size, "The screen, as WIDTHxHEIGHT");
    parser.add_option("--seed", *arguments.launch.seed, "For everything random");
    parser.add_option("--settings", arguments.launch.settingsFile, "Server addresses and keys");
    parser.add_option("--link", arguments.launch.link, "The link that the game is started with");
    parser.add_flag("--verbose", arguments.verbose, "Print information lines of the log too");
    parser.add_option("--kill-at-write", arguments.killAtWrite,
                      "Kill the game just before the Nth file that it writes, renames or removes among the records, "
                      "counted from the start or the script's last aim");
    parser.add_option("--fail-at-write", arguments.failAtWrite,
                      "Make the Nth step of writing, renaming, removing or syncing among the records fail, counted as "
                      "--kill-at-write counts");
    parser.add_option("--fault", arguments.fault, "What that step fails with: ENOSPC or EIO");
    // An empty group hides these two from the help; Restart is what passes them.
    parser.add_option("--first-line", arguments.firstLine)->group("");
    parser.add_flag("--own-data-dir", arguments.ownsDataDir)->group("");
    CLI::Option_group& job = *parser.add_option_group("Job");
    job.add_option("script", arguments.script, "One command a line; - is standard input");
    job.add_flag("--check-content", arguments.checkContent, "Load all content and report its mistakes");
    job.add_flag("--unused", arguments.unused, "List the component classes that no scene or template uses");
    // Exactly one of the three jobs must be given.
    job.require_option(1);
    try {
        parser.parse(argc, argv);
        return rozized::drive::Run(arguments);
    } catch (const CLI::CallForHelp& help) {
        return parser.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "rozized-drive: {}\n", error.what());
        return 2;
    }
}
