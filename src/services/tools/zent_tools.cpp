/*
 * Encrypts keys and values on their way to the bridge, decrypts what comes back, and turns the
 * library's events into engine events. The synchronous calls do this on the spot. An asynchronous
 * one joins the queue of its plain key, runs the cipher in the background, asks the bridge, and
 * waits until a matching answer turns up in receivedAsyncValues, which TryInvokeEvent fills.
 * OnCreate has to set a bridge before the other methods run, since they use the pointer unchecked.
 */
#include "services/tools/zent_tools.h"

#include "platform/core/background.h"
#include "services/beacon/zent_beacon.h"
#include "services/config/app_config.h"
#include "services/logging/zent_logger.h"
#include "services/storage/saved_data.h"
#include "services/system/system_utils.h"
#include "services/tools/sdk_debug.h"

namespace rozized {

using engine::Node;

ENGINE_REGISTER(ZentTools);

void ZentTools::OnCreate() {
    SingletonBehaviour::OnCreate();
    // A duplicate stops here, so it neither persists nor gets a bridge.
    if (!IsInstance()) return;
    engine::Scenes::MakePersistent(GetEntity());
    SetBridge(std::make_unique<ZentToolsAndroid>());
    // Comes after SetBridge because the report reads and removes its records through the bridge.
    if (SavedData::first_run) ReportCrossPromotion();
}

void ZentTools::OnStart() {
    if (!IsInstance()) return;
    SDKDebug::InitDebugService(SDKDebug::ServiceName::ZentTools);
    if (SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::ZentTools)) bridge->SetDebugMode(true);
}

void ZentTools::SetBridge(std::unique_ptr<IZentToolsNativeBridge> replacement) {
    bridge = std::move(replacement);
    // Init goes first: the Android bridge skips calls until it is ready, so the platform name and
    // app id would be lost.
    bridge->Init(GetEntity().Name());
    bridge->SetPlatformName(PlatformUtils::GetCurrentPlatformName());
    bridge->SetProductionAppId(AppConfig::production_app_id);
}

// Records older than 259200 seconds are removed before the lookup, so an old note cannot be taken
// for the source of this install. Only the first remaining record is reported, and then all
// records for this game are removed so that they are not found again.
void ZentTools::ReportCrossPromotion() {
    constexpr std::int64_t kRecordLifeSeconds = 72 * 3600;
    bridge->RemoveInstallTackerOlderThan(static_cast<std::int64_t>(TimeUtils::UnixTime()) - kRecordLifeSeconds);
    const std::string bundleId = SystemUtils::GetBundleID();
    const std::vector<InstallTrackerData> records = GetInstallTrackerByTarget(bundleId);
    if (!records.empty()) ZentBeaconListener::Get().TrackInstall(records.front());
    bridge->RemoveInstallTackerByTarget(bundleId);
}

void ZentTools::SetValue(Text key, Text value) {
    const MaybeText encryptedKey = aes.Encrypt(key);
    const MaybeText encryptedValue = aes.Encrypt(value);
    if (encryptedKey && encryptedValue) bridge->SetValue(*encryptedKey, *encryptedValue);
}

std::string ZentTools::GetValue(Text key, Text fallback) {
    // The encrypted key is itself the storage key, so reading works only if Encrypt gives the same
    // text for the same key each time.
    const MaybeText encryptedKey = aes.Encrypt(key);
    return encryptedKey ? aes.Decrypt(bridge->GetValue(*encryptedKey)).value_or(fallback) : fallback;
}

void ZentTools::RemoveValue(Text key) {
    if (const MaybeText encryptedKey = aes.Encrypt(key)) bridge->RemoveValue(*encryptedKey);
}

void ZentTools::GetValueAsync(Text key, std::function<void(Text)> callback, Text fallback) {
    Enqueue(key, Read(key, std::move(callback), fallback));
}

void ZentTools::SetValueAsync(Text key, Text value, std::function<void(bool)> callback) {
    Enqueue(key, Write(key, value, std::move(callback)));
}

void ZentTools::Enqueue(Text key, engine::Routine operation) {
    // An entry in the map means that a RunQueue is already at work on this key. It has to be
    // tested before operator[] creates the entry. With a write to "a" still running, a read of "a"
    // is only appended, while a read of "b" starts a queue of its own.
    const bool isIdle = !pending_operations.contains(key);
    pending_operations[key].push_back(std::move(operation));
    if (isIdle) RunQueue(key).Run(this);
}

// Takes the key by value because the coroutine outlives the call that started it.
engine::Routine ZentTools::RunQueue(std::string key) {
    while (!pending_operations[key].empty()) {
        // The operation stays in the deque until it has finished, since the deque owns it;
        // appending others meanwhile does not move it.
        co_await pending_operations[key].front();
        pending_operations[key].pop_front();
    }
    // Nothing suspends between the loop's last test and this erase, so an operation cannot slip in
    // between and be lost. The next one finds no entry and starts a new loop.
    pending_operations.erase(key);
}

engine::Routine ZentTools::Read(std::string key, std::function<void(Text)> callback, std::string fallback) {
    const MaybeText encryptedKey = co_await InBackground(&AES::Encrypt, key);
    MaybeText value;
    // When the bridge returns false no answer will follow, so waiting is skipped and the callback
    // gets the fallback.
    if (encryptedKey && bridge->GetValueAsync(*encryptedKey)) {
        const std::string stored = co_await TakeAnswer("get", *encryptedKey);
        co_await engine::NextFrame();
        value = co_await InBackground(&AES::Decrypt, stored);
        co_await engine::NextFrame();
    }
    engine::Guard(this, [&] { callback(value.value_or(fallback)); });
}

engine::Routine ZentTools::Write(std::string key, std::string value, std::function<void(bool)> callback) {
    const MaybeText encryptedKey = co_await InBackground(&AES::Encrypt, key);
    const MaybeText encryptedValue = co_await InBackground(&AES::Encrypt, value);
    const bool stored = encryptedKey && encryptedValue && bridge->SetValueAsync(*encryptedKey, *encryptedValue);
    if (stored) {
        co_await TakeAnswer("set", *encryptedKey);
        // The library has had two frames to settle what it wrote before the caller hears of it.
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
    if (callback) engine::Guard(this, [&] { callback(stored); });
}

engine::Task<ZentTools::MaybeText> ZentTools::InBackground(MaybeText (AES::*cipher)(Text) const, Text text) const {
    // The lambda copies the cipher object and the text, so the worker does not touch this
    // component or the caller's string.
    return engine::Background::Compute<MaybeText>("cipher", [aes = aes, cipher, text] { return (aes.*cipher)(text); });
}

// Queues of different keys run side by side, so an answer is matched by both operation and
// encrypted key, whatever order the answers arrive in. Until one fits, the list is looked through
// again each frame.
engine::Task<std::string> ZentTools::TakeAnswer(std::string operation, std::string encryptedKey) {
    const auto fits = [&](const Node& answer) {
        return answer["operation"].Text() == operation && answer["key"].Text() == encryptedKey;
    };
    while (std::ranges::none_of(receivedAsyncValues, fits)) co_await engine::NextFrame();
    const auto answer = std::ranges::find_if(receivedAsyncValues, fits);
    // The value is copied out first because the erase invalidates the iterator. Erasing keeps a
    // later operation on the same key from taking this answer.
    const std::string value = (*answer)["value"].Text();
    receivedAsyncValues.erase(answer);
    co_return value;
}

void ZentTools::RequestInstallReferer() {
    if (const std::optional<InstallRefererData> saved = InstallRefererData::TryGetFromSavedData()) {
        // Raised before the call returns, so listeners have to be added before asking.
        onReceivedInstallReferer.Raise(*saved);
    } else {
        bridge->RequestInstallReferer();
    }
}

std::vector<InstallTrackerData> ZentTools::GetInstallTrackerByTarget(Text target) {
    std::vector<InstallTrackerData> records;
    engine::Reader reader = engine::Reader::ForJson();
    engine::ReadValue(records, Node::ParseJson(bridge->GetInstallTrackerByTarget(target)).value_or(Node()), reader);
    return records;
}

void ZentTools::OnReceiveNativeEvent(Text json) {
    const Node event = Node::ParseJson(json).value_or(Node());
    if (event["key"].IsNull()) return;
    // A null value stays apart from an empty text, because the referrer event treats the two
    // differently.
    TryInvokeEvent(event["key"].Text(), event["value"].IsNull() ? MaybeText() : event["value"].Text());
}

void ZentTools::TryInvokeEvent(Text name, const MaybeText& payload) {
    const std::string text = payload.value_or("");
    if (name == EVENT_ON_RECEIVED_DEVICE_APP_SET_ID) {
        onReceivedDeviceAppSetId.Raise(text);
    } else if (name == EVENT_ON_RECEIVED_INSTALL_REFERER) {
        // Without a payload listeners get an empty record and nothing is parsed or saved.
        onReceivedInstallReferer.Raise(payload ? InstallRefererData::ParseAndSave(text) : InstallRefererData());
    } else if (name == EVENT_ON_RECEIVED_VALUE_ASYNC) {
        // The answer is parked here for TakeAnswer instead of being raised; text that does not
        // parse is dropped.
        if (std::optional<Node> answer = Node::ParseJson(text)) receivedAsyncValues.push_back(std::move(*answer));
    } else if (name == EVENT_ON_RECEIVED_ANR) {
        onReceivedANR.Raise(text);
    } else {
        ZentLogger::LogWarning(fmt::format("Event not registered. Received Key = {}, Values = {}.", name, text));
    }
}

}  // namespace rozized
