/*
 * Carries out script lines on the running game. WordsOf splits a line, then Run fills in the
 * values that `read` stored, finds the command in a table, checks the number of words and calls
 * its function. Commands resolve objects through the shared targets, touch the game through the
 * shared fingers and let simulated time pass by running frames. A command that cannot do its work
 * throws ScriptError, which ends the script in the caller; `expect`, `await` and `repeat` all rest
 * on the same Judge.
 */
#include "script_player.h"

#include <malloc.h>
#include <sanitizer/allocator_interface.h>
#include <sys/resource.h>

#include <sstream>

#include "census.h"
#include "game_access.h"
#include "platform/device/device.h"
#include "platform/input/keyboard.h"
#include "platform/render/frame.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/loopback_server.h"

namespace rozized::drive {
namespace {

using engine::Entity;
using engine::Node;

// These are seconds of the simulated clock: 30 of them are 1800 frames at the first frame length,
// however long those take to run.
constexpr float kLongestWait = 30;
constexpr float kAwaitPatience = 15;
constexpr float kDragSeconds = 0.4f;
constexpr int kMostRepeats = 30;

// Asks before the first frame and again after the last. With two frames allowed that makes three
// checks; with none, a single check and no time passes.
bool WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        WaitOneFrame();
    }
    return true;
}

std::size_t HeapBytesInUse() {
#if __has_feature(address_sanitizer)
    // The sanitizer brings its own allocator, so the C library's figures would miss the program's
    // allocations.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped separately and counted in hblkhd, not in uordblks.
    return heap.uordblks + heap.hblkhd;
#endif
}

/// The most memory the process has held so far, as the system counts it: heap, images and mapped libraries.
std::size_t PeakResidentBytes() {
    struct rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this figure in kibibytes.
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

std::vector<std::string> ClassesOn(const Entity& entity) {
    std::vector<std::string> names;
    for (const engine::Component* component : entity.Components()) names.push_back(component->GetType().name);
    return names;
}

// Writes a flat list with parents before their children; the path tells the nesting. The object is
// filled completely before the recursion adds to the same list, so its reference is not used after
// that list grows.
void AddToDump(const Entity& entity, Node& objects) {
    const engine::Vec3 position = entity.Position();
    Node& object = objects.Add(Node::Map());
    object.Append("path", entity.Path());
    object.Append("active", entity.IsActive());
    object.Append("position", engine::WriteValue(std::vector{position.x, position.y, position.z}));
    object.Append("components", engine::WriteValue(ClassesOn(entity)));
    for (const Entity* child : entity.Children()) AddToDump(*child, objects);
}

void Dump(const std::string& path) {
    Node dump = Node::Map();
    dump.Append("scene", engine::Scenes::Active().Name());
    Node& objects = dump.Append("objects", Node::List());
    // Inactive objects are included, which is why each entry says whether it is active.
    for (const Entity* root : engine::Scenes::AllRoots(engine::Inactive::Include)) AddToDump(*root, objects);
    engine::files::WriteAtomically(path, dump.ToJson() + "\n");
}

void Print(const Entity& entity, int indent, bool withChildren) {
    // The empty string padded to the width `indent` makes the leading blanks.
    fmt::print("{:{}}{}{} {} {}\n", "", indent, entity.Name(), entity.IsActive() ? "" : " (inactive)",
               engine::ToString(entity.Position()), withChildren ? engine::Join(ClassesOn(entity), " ") : "");
    if (!withChildren) return;
    for (const Entity* child : entity.Children()) Print(*child, indent + 2, true);
}

}  // namespace

std::vector<std::string> WordsOf(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // Only a "#" at the start of a word begins a comment, so `door#2` stays whole, and so does a
    // "#" inside a quoted phrase.
    for (std::string word; stream >> word && !word.starts_with('#');) {
        // A quote that opens a word and closes a later one joins them, blanks and all.
        if (word.starts_with('"') && word.find('"', 1) == std::string::npos) {
            // Words are joined by one blank however many stood between them. If no closing quote
            // comes, the rest of the line is taken in and the opening quote stays.
            for (std::string more; !word.ends_with('"') && stream >> more;) word += " " + more;
            if (word.size() > 1 && word.ends_with('"')) word = word.substr(1, word.size() - 2);
        }
        words.push_back(word);
    }
    return words;
}

void ScriptPlayer::ChangeScene(const std::string& name) {
    if (!engine::Scenes::Exists(name)) throw ScriptError(fmt::format("there is no scene '{}'", name));
    if (!WaitUntil([] { return HasStartedUp() && CanBePlayed(); }, kLongestWait)) {
        throw ScriptError("the game does not get through its start-up");
    }
    // The reference turns null once the old scene is gone. Comparing names alone would not notice
    // a change from a scene to itself.
    const engine::Ref<engine::Scene> left = &engine::Scenes::Active();
    BeginSceneChange(name);
    // The name is compared after the wait, because the game may have settled in some other scene.
    if (!WaitUntil([&] { return !left && CanBePlayed(); }, kLongestWait) || engine::Scenes::Active().Name() != name) {
        throw ScriptError(fmt::format("the game does not arrive in '{}'", name));
    }
}

// Plays in rounds, since straying from home cuts a round short. Only the seconds played are
// deducted; the way back does not count.
void ScriptPlayer::Monkey(float seconds, const std::string& home) {
    const auto hasLeft = [&] { return !home.empty() && engine::Scenes::Active().Name() != home; };
    while (seconds > 0) {
        // Each round gets its own seed, and a million or so fit before the next base seed's range.
        // Seed 1 gives 1048576, then 1048577; a restarted process with seed 2 begins at 2097152.
        seconds -= PlayLikeAMonkey(seconds, (*engine::Application::Options().seed << 20) + monkeys++, hasLeft);
        // A round may end in the middle of a scene change, so that has to finish before the
        // scene's name is judged.
        if (!home.empty() && !WaitUntil(CanBePlayed, kLongestWait)) throw ScriptError("the loading screen does not go");
        if (hasLeft()) ChangeScene(home);
    }
}

void ScriptPlayer::Expect(Words words, float patience) {
    Verdict verdict{false};
    const auto holds = [&] {
        try {
            verdict = Judge(words, targets, log);
        } catch (const ScriptError& error) {
            // An object that does not exist yet counts as not holding, so `await` keeps waiting
            // for it. If time runs out, this text becomes the reason given.
            verdict = {false, error.what()};
        }
        return verdict.holds;
    };
    if (!WaitUntil(holds, patience)) throw ScriptError(verdict.seen.empty() ? "not so" : "not so: " + verdict.seen);
}

std::vector<std::string> ScriptPlayer::WithValues(const std::vector<std::string>& line) const {
    std::vector<std::string> words = line;
    for (std::string& word : words) {
        // Words are already split here, so a text with blanks in it remains one word.
        for (const auto& [name, text] : values) word = engine::ReplaceAll(word, "$" + name, text);
    }
    return words;
}

void ScriptPlayer::Repeat(Words words) {
    const auto until = std::ranges::find(words, "until");
    // Both sides need at least one word: `tap door until` and `until ...` are refused.
    if (until == words.begin() || until == words.end() || until + 1 == words.end()) {
        throw ScriptError("repeat is COMMAND... until FORM...");
    }
    const std::vector<std::string> command(words.begin(), until);
    const Words form(until + 1, words.end());
    // The condition comes first, so the command may not run at all. After the thirtieth run it is
    // judged once more before giving up. Unlike in Expect, an error from Judge ends the loop at
    // once.
    for (int times = 0; !Judge(form, targets, log).holds; ++times) {
        if (times == kMostRepeats) throw ScriptError(fmt::format("not so after {} times", kMostRepeats));
        // The values were filled in when the `repeat` line itself began, so a `read` used as the
        // command does not change the condition from round to round.
        Run(command);
    }
}

void ScriptPlayer::Run(const std::vector<std::string>& original) {
    const std::vector<std::string> line = WithValues(original);
    // A view into `line`, which must outlive it. The line needs at least its command word; Play
    // skips empty ones.
    const Words words = Words(line).subspan(1);
    const auto finger = [&] { return static_cast<int>(Number(words[0])); };
    const auto secondsAt = [&](std::size_t i) { return i < words.size() ? Number(words[i]) : kDragSeconds; };
    // Pressing needs a spot where the object can really be touched and may scroll the camera to
    // it, whereas a place is merely worked out.
    const auto press = [&](std::size_t i) { return targets.PlaceToPress(words[i]); };
    const auto place = [&](std::size_t i) { return targets.Place(words[i]); };

    struct Command {
        std::string_view name;
        std::size_t fewestWords, mostWords;
        std::function<void()> run;
    };
    // Built anew for each line around references to its words. Nothing in it is evaluated until
    // the chosen function runs, so words that are not there are never read.
    const Command commands[] = {
        {"scene", 1, 1, [&] { ChangeScene(words[0]); }},
        {"wait", 1, 1, [&] { Wait(Number(words[0])); }},
        {"frame", 1, 1, [&] { SetFrameSeconds(Number(words[0])); }},
        {"tap", 1, 1, [&] { fingers.Tap(press(0)); }},
        {"drag", 2, 3, [&] { fingers.Drag(press(0), place(1), secondsAt(2)); }},
        {"flick", 2, 2, [&] { fingers.Flick(press(0), place(1)); }},
        {"down", 2, 2, [&] { fingers.Down(finger(), press(1)); }},
        {"move", 2, 3, [&] { fingers.Move(finger(), place(1), secondsAt(2)); }},
        {"up", 1, 1, [&] { fingers.Up(finger()); }},
        {"look", 1, 1, [&] { ScrollCameraTo(place(0).WorldPoint().x); }},
        {"setting", 2, 2, [&] { engine::Settings::Set(words[0], words[1]); }},
        {"serve", 2, 100,
         [&] {
             // Kept in a member, because the server has to go on answering after this command
             // returns.
             auto& server = servers.emplace_back(std::make_unique<engine::LoopbackServer>());
             server->Serve("/", {.body = engine::Join(std::vector<std::string>(words.begin() + 1, words.end()), " ")});
             engine::Settings::Set(words[0], server->Url("/"));
         }},
        {"link", 1, 1,
         [&] {
             engine::Device::OnLink.Raise(words[0]);
             // Lets frames pass so that the game can react before the next line; 0.1 s is six
             // frames at the first frame length.
             Wait(0.1f);
         }},
        {"snapshots", 3, 3,
         [&] {
             auto& service =
                 snapshotServices.emplace_back(std::make_unique<engine::SnapshotService>(words[1], words[2]));
             engine::Settings::Set(words[0], service->Url());
         }},
        {"type", 1, 100,
         [&] {
             engine::Keyboard::Type(engine::Join(std::vector<std::string>(words.begin(), words.end()), " "));
             Wait(0.1f);
         }},
        {"key", 1, 1,
         [&] {
             const auto key = engine::ParseEnum<engine::Key>(words[0]);
             if (!key) throw ScriptError(fmt::format("there is no key '{}'", words[0]));
             engine::Keyboard::Press(*key);
             Wait(0.1f);
         }},
        {"pause", 0, 0, [] { engine::Application::SetPaused(true); }},
        {"resume", 0, 0, [] { engine::Application::SetPaused(false); }},
        {"aim", 0, 0, [] { writesSinceAim = 0; }},
        {"monkey", 1, 2, [&] { Monkey(Number(words[0]), words.size() > 1 ? words[1] : ""); }},
        {"census", 1, 1, [&] { TakeCensus(words[0]); }},
        {"memory", 0, 0, [] { fmt::print("memory {}\n", HeapBytesInUse()); }},
        {"peak", 0, 0, [] { fmt::print("peak {}\n", PeakResidentBytes()); }},
        {"let", 2, 2, [&] { targets.Alias(words[0], targets.Get(words[1])); }},
        {"read", 3, 3, [&] { values[words[0]] = MemberText(targets.Get(words[1]), words[2]); }},
        {"repeat", 3, 100, [&] { Repeat(words); }},
        {"spawn", 3, 3,
         [&] {
             const engine::Template<> source(words[1]);
             if (!source) throw ScriptError(fmt::format("there is no template '{}'", words[1]));
             // The alias gives later lines a name for this very object, even if others come from
             // the same template.
             targets.Alias(words[0], SpawnAt(source, place(2).WorldPoint()));
             Wait(1);
         }},
        {"screenshot", 1, 1, [&] { engine::Screenshot(words[0]); }},
        {"dump", 1, 1, [&] { Dump(words[0]); }},
        {"print", 0, 1,
         [&] {
             // A named object is shown with its components and everything below it; without a
             // name, only the roots are listed.
             if (!words.empty()) return Print(targets.Get(words[0]), 0, true);
             for (const Entity* root : engine::Scenes::AllRoots(engine::Inactive::Include)) Print(*root, 0, false);
         }},
        {"expect", 2, 100, [&] { Expect(words, 0); }},
        {"await", 2, 100, [&] { Expect(words, kAwaitPatience); }},
        {"arrive", 1, 1,
         [&] {
             // The temporary list lives until the end of this statement, so the view that Expect
             // holds stays valid throughout the wait.
             Expect(std::vector<std::string>{"scene", words[0]}, kLongestWait);
             // The scene's name can already be right while the loading screen still covers it.
             if (!WaitUntil(CanBePlayed, kLongestWait)) throw ScriptError("the loading screen does not go");
         }},
    };
    const auto command = std::ranges::find(commands, line.front(), &Command::name);
    if (command == std::end(commands)) throw ScriptError("there is no such command");
    // Checked before the function runs, which lets the functions index their words freely.
    if (words.size() < command->fewestWords || words.size() > command->mostWords) {
        throw ScriptError("the number of words does not fit the command");
    }
    command->run();
}

}  // namespace rozized::drive
