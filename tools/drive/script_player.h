#pragma once

#include <atomic>

#include <memory>

#include "expectations.h"
#include "fingers.h"
#include "support/loopback_server.h"
#include "support/snapshot_service.h"

namespace rozized::drive {

/// Carries out the lines of a script on the running game.
class ScriptPlayer {
public:
    explicit ScriptPlayer(LogRecord& log) : log(log) {}

    /// Throws ScriptError.
    void Run(const std::vector<std::string>& words);

private:
    using Words = std::span<const std::string>;

    void ChangeScene(const std::string& name);
    /// Brought back whenever it strays from `home`, unless that is empty.
    void Monkey(float seconds, const std::string& home);
    void Expect(Words words, float patience);
    /// The words with each `$NAME` that `read` has filled in replaced by its text.
    std::vector<std::string> WithValues(const std::vector<std::string>& line) const;
    /// Runs the command before `until` as long as what follows it does not hold.
    void Repeat(Words words);

    LogRecord& log;
    Targets targets;
    Fingers fingers;
    std::uint64_t monkeys = 0;
    /// What `read` has taken from the game, by name.
    std::map<std::string, std::string> values;
    /// Those that `serve` started; they answer until the script ends.
    std::vector<std::unique_ptr<engine::LoopbackServer>> servers;
    std::vector<std::unique_ptr<engine::SnapshotService>> snapshotServices;
};

/// The steps of writing records since the start or the script's last "aim", which `--kill-at-write` and
/// `--fail-at-write` count. The steps that put a save on the disk are taken in the background too.
inline std::atomic<int> writesSinceAim = 0;

/// Without the comment, which starts at a word that starts with "#".
std::vector<std::string> WordsOf(std::string_view line);

}  // namespace rozized::drive
