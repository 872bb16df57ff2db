/*
 * Keeps one record per bundle name in a shared map and lets later requests for that name join the
 * download already under way. The first request creates the record and starts Retrieve, which
 * opens the bundle and answers the waiting callbacks. A failed download or an unload erases the
 * record, so the next request begins afresh. Progress and loading state are read from the same
 * records.
 */
#include "services/assets/asset_delivery.h"

namespace rozized {
namespace {

struct AssetBundleData : engine::Object {
    std::shared_ptr<const engine::AssetPackRequest> request;
    std::unique_ptr<engine::AssetBundle> bundle;
    std::vector<std::function<void(bool)>> waiting;
};

// A record without a bundle is still being fetched, one with a bundle is loaded, and a failed name
// has no record.
[[clang::no_destroy]] std::map<std::string, AssetBundleData> bundles;

// A start after a shutdown asks for its bundles again.
const engine::PhaseHook forgetAtShutdown(engine::Phase::Shutdown, [] { bundles.clear(); });

AssetBundleData* Find(std::string_view operation, const std::string& name) {
    if (AssetDelivery::LoggingEnabled) engine::LogInfo(fmt::format("AssetDelivery::{}, {}", operation, name));
    const auto entry = bundles.find(name);
    return entry == bundles.end() ? nullptr : &entry->second;
}

engine::Routine Retrieve(std::string name, engine::Ref<AssetBundleData> data) {
    data->request = engine::AssetPackRequest::Start(name);
    co_await engine::Until([request = data->request] { return request->done; });

    if (data->request->downloaded) data->bundle = engine::AssetBundle::Open(name);
    const bool success = data->bundle != nullptr;
    // The callbacks move to a local list first, because the erase below destroys the record, and a
    // callback may itself unload the bundle.
    const auto waiting = std::exchange(data->waiting, {});
    if (!success) bundles.erase(name);
    for (const auto& onLoaded : waiting) engine::Guard(nullptr, [&] { onLoaded(success); });
}

}  // namespace

void AssetDelivery::GetAssetBundle(const std::string& name, OnBundle onLoaded) {
    Find("GetAssetBundle", name);
    if (name.empty()) return;
    PreloadAsset(name, [name, onLoaded = std::move(onLoaded)](bool success) {
        // Looks the name up again, since a callback answered earlier may have unloaded the bundle.
        if (onLoaded) onLoaded(success && bundles.contains(name) ? bundles[name].bundle.get() : nullptr);
    });
}

void AssetDelivery::PreloadAsset(const std::string& name, std::function<void(bool)> onLoaded) {
    if (!onLoaded) onLoaded = [](bool) {};
    const AssetBundleData* known = Find("PreloadAsset", name);
    if (known && known->bundle) return onLoaded(true);

    AssetBundleData& data = bundles[name];
    data.waiting.push_back(std::move(onLoaded));
    // Only the request that created the record starts a download. Its callback is queued by now,
    // so Retrieve finds it however soon it finishes.
    if (!known) Retrieve(name, &data).Run(data);
}

void AssetDelivery::UnloadAsset(const std::string& name) {
    AssetBundleData* data = Find("UnloadAsset", name);
    if (!data) return;
    // Taken out before the erase destroys them. They are answered afterwards, so one that asks for
    // the bundle again gets a new record.
    const auto waiting = std::move(data->waiting);
    bundles.erase(name);
    for (const auto& onLoaded : waiting) onLoaded(false);
}

bool AssetDelivery::IsLoading(const std::string& name) {
    const AssetBundleData* data = Find("IsLoading", name);
    return data && !data->bundle;
}

float AssetDelivery::GetDownloadProgress(const std::string& name) {
    const AssetBundleData* data = Find("GetDownloadProgress", name);
    return !data ? 0 : data->bundle ? 1 : data->request->progress;
}

std::shared_ptr<engine::AssetBundle> AssetBundlesWrapper::LoadAssetBundleSync(const std::string& name) {
    return engine::AssetBundle::Open(name);
}

engine::Task<std::shared_ptr<engine::AssetBundle>> AssetBundlesWrapper::LoadAssetBundle(std::string name) {
    co_await engine::RealSeconds(0.1f);
    co_return LoadAssetBundleSync(name);
}

}  // namespace rozized
