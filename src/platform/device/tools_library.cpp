/*
 * Keeps a JSON tree in memory as the working copy of a file and reports results as JSON events.
 * Init fills the tree once. After that, reads are served from it, and an edit builds a new section
 * and passes it to Change, which puts it in the tree and queues a write of the whole text. The
 * Async methods do their work through the plain ones and then reply by way of Answer and Send.
 */
#include "platform/device/tools_library.h"

#include "platform/core/background.h"
#include "platform/engine.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

// A section that is missing or of another type becomes an empty map, so callers can set keys
// without checking.
Node AsMap(const Node& node) { return node.IsMap() ? node : Node::Map(); }

}  // namespace

ToolsLibrary::ToolsLibrary() : path(Application::Options().dataDir + "/shared/tools.json") {}

void ToolsLibrary::Init() {
    // A repeated call keeps the tree, since the file may still lack changes whose write is
    // waiting.
    if (initialized) return;
    store = AsMap(Node::ParseJson(files::Read(path).value_or("")).value_or(Node()));
    initialized = true;
}

void ToolsLibrary::StartWatchdog(int milliseconds) {
    // The cast comes before the division, so 1500 gives 1.5 seconds and not 1.
    const float limit = static_cast<float>(milliseconds) / 1000;
    // The library and the limit are parameters, not captures: a coroutine copies its parameters
    // into its own frame, while this lambda object is gone once StartWatchdog returns.
    const auto watch = [](Ref<ToolsLibrary> library, float limit) -> Routine {
        while (true) {
            co_await Until([limit] { return Time::RealDelta() > limit; });
            library->Send("receivedANR", fmt::format("No frame for {:.1f} s", Time::RealDelta()));
            // Without this wait the same long frame could satisfy the condition again and be
            // reported over and over.
            co_await NextFrame();
        }
    };
    watch(this, limit).Run(this);
}

void ToolsLibrary::RequestDeviceId() const { Send("receivedDeviceAppSetId", {}); }
void ToolsLibrary::RequestInstallReferrer() const { Send("receivedInstallReferer", store["referrer"]); }

void ToolsLibrary::SetValue(const std::string& key, const std::string& value) {
    Node values = AsMap(store["values"]);
    values.Set(key, value);
    Change("values", std::move(values));
}

void ToolsLibrary::RemoveValue(const std::string& key) {
    Node values = AsMap(store["values"]);
    if (values.Remove(key)) Change("values", std::move(values));
}

void ToolsLibrary::GetValueAsync(const std::string& key) const { Answer("get", key, GetValue(key)); }

void ToolsLibrary::SetValueAsync(const std::string& key, const std::string& value) {
    SetValue(key, value);
    // Sent at once, without waiting for the file to be written.
    Answer("set", key);
}

void ToolsLibrary::RemoveValueAsync(const std::string& key) {
    RemoveValue(key);
    Answer("remove", key);
}

std::string ToolsLibrary::FindInstalls(std::string_view field, const std::string& value) const {
    return InstallsWhere([&](const Node& record) { return record[field].Text() == value; }).ToJson();
}

void ToolsLibrary::SaveInstall(const std::string& json) {
    // The test accepts everything, yet entries that are not maps are still left out by
    // InstallsWhere.
    Node installs = InstallsWhere([](const Node&) { return true; });
    installs.Add(Node::ParseJson(json).value_or(Node()));
    Change("installs", std::move(installs));
}

void ToolsLibrary::RemoveInstalls(std::string_view field, const std::string& value) {
    if (store["installs"].Items().empty()) return;
    Change("installs", InstallsWhere([&](const Node& record) { return record[field].Text() != value; }));
}

void ToolsLibrary::RemoveInstallsOlderThan(std::int64_t unixSeconds) {
    if (store["installs"].Items().empty()) return;
    // The limit itself is kept: with 100, a record stamped 99 goes and one stamped 100 stays.
    Change("installs", InstallsWhere([&](const Node& record) { return record["timestamp"].AsInt() >= unixSeconds; }));
}

void ToolsLibrary::Send(const char* event, Node payload) const {
    if (!listener) return;
    if (debug) {
        LogInfo(
            fmt::format("Tools library: {} to {} ({} on {})", event, eventObjectName, productionAppId, platformName));
    }
    Node message = Node::Map();
    message.Set("key", event);
    message.Set("value", std::move(payload));
    listener(message.ToJson());
}

void ToolsLibrary::Answer(const char* operation, const std::string& key, const std::string& value) const {
    Node answer = Node::Map();
    answer.Set("operation", operation);
    answer.Set("key", key);
    answer.Set("value", value);
    // The answer is sent as text, so the listener has to parse "value" a second time.
    Send("receivedAsyncValue", answer.ToJson());
}

Node ToolsLibrary::InstallsWhere(const std::function<bool(const Node&)>& test) const {
    Node matches = Node::List();
    for (const Node& record : store["installs"].Items()) {
        if (record.IsMap() && test(record)) matches.Add(record);
    }
    return matches;
}

void ToolsLibrary::Change(const char* section, Node content) {
    // Before Init the file has not been read, and writing would lose what the other apps keep there.
    if (!initialized) return;
    store.Set(section, std::move(content));
    // The text is made here, so the background job works on its own copy while the tree can go on
    // changing.
    Background::Run(path, [path = path, text = store.ToJson()] { files::WriteAtomically(path, text); });
}

}  // namespace engine
