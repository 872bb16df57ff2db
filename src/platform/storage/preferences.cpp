/*
 * Keeps typed preferences in one in-memory store and mirrors them to a JSON file. The setters
 * touch only memory and raise a flag; Save turns the whole store into text before it queues the
 * write, so the background work never reads the live map. Open has to come first, since Save does
 * nothing while the path is empty.
 */
#include "platform/storage/preferences.h"

#include <atomic>
#include <map>
#include <memory>

#include "platform/core/background.h"
#include "platform/core/log.h"
#include "platform/reflect/node.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

constexpr const char* kWriteQueue = "preferences";

// The JSON form tells the types apart: a float is always written with a point or an exponent.
struct Store {
    std::string path;
    std::map<std::string, Node, std::less<>> values;
    bool changed = false;
};

Store& State() {
    [[clang::no_destroy]] static Store store;
    return store;
}

Node Get(std::string_view key) {
    const auto entry = State().values.find(key);
    return entry == State().values.end() ? Node() : entry->second;
}

void Set(std::string_view key, Node value) {
    State().values[std::string(key)] = std::move(value);
    State().changed = true;
}

// Judges by the number's text: 3 is whole, 3.0 and 1e5 are not. GetInt therefore gives its
// fallback for a stored 3.0, and GetFloat for a stored 3.
bool IsWhole(const Node& number) { return number.Text().find_first_of(".e") == std::string::npos; }

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Node value = Get(key);
    return value.IsNumber() && IsWhole(value) ? static_cast<int>(value.AsInt().value_or(fallback)) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Node value = Get(key);
    return value.IsNumber() && !IsWhole(value) ? value.AsFloat().value_or(fallback) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Node value = Get(key);
    return value.IsString() ? value.Text() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
bool Preferences::Has(std::string_view key) { return State().values.contains(key); }

std::vector<std::pair<std::string, std::string>> Preferences::Texts() {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [key, value] : State().values) {
        if (value.IsString()) texts.emplace_back(key, value.Text());
    }
    return texts;
}
// The |= keeps an earlier change: erasing an absent key adds none, but must not lower the flag
// either.
void Preferences::Remove(std::string_view key) { State().changed |= State().values.erase(std::string(key)) > 0; }

void Preferences::Clear() {
    State().values.clear();
    State().changed = true;
}

void Preferences::Save() {
    if (!State().changed || State().path.empty()) return;
    Node map = Node::Map();
    for (const auto& [key, value] : State().values) map.Append(key, value);
    // Lowered when the text is taken, not when the write ends, so a value set during the write
    // raises it again for the next Save.
    State().changed = false;
    // On a slow disk a backlog does not grow: a write that a newer one has overtaken is left out.
    [[clang::no_destroy]] static std::atomic<int> newest = 0;
    const auto failure = std::make_shared<std::string>();
    Background::Run(
        kWriteQueue,
        [path = State().path, text = map.ToJson(), failure, number = ++newest] {
            // With Saves 1, 2 and 3 queued before 2 starts, 2 finds newest at 3 and returns; its
            // failure stays empty, so nothing is logged.
            if (number != newest) return;
            try {
                // Put on the disk, the file and then its folder, so that a power cut leaves the old values or the new.
                files::WriteAtomically(path, text, files::Flush::ToDisk);
            } catch (const files::Error& error) {
                *failure = error.what();
            }
        },
        [failure] {
            if (failure->empty()) return;
            LogWarning(*failure);
            State().changed = true;
        });
}

void Preferences::WaitForWrites() { Background::Wait(kWriteQueue); }

void Preferences::Open(std::string path) {
    // A queued write may be heading for the same path, and reading before it ends would bring back
    // older values.
    WaitForWrites();
    State() = {.path = std::move(path)};
    const std::optional<std::string> text = files::Read(State().path);
    if (!text) return;
    const std::optional<Node> map = Node::ParseJson(*text);
    if (!map || !map->IsMap()) return LogWarning("The preferences are damaged and start empty: " + State().path);
    // Filled directly and not through Set, so changed stays false and a Save right after Open
    // writes nothing.
    for (const auto& [key, value] : map->Members()) State().values[key] = value;
}

}  // namespace engine
