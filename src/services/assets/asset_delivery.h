#pragma once

#include "platform/device/asset_packs.h"
#include "platform/engine.h"

namespace rozized {

/// Fetches each asset bundle once and hands it to everybody who asks. After a failure the next request starts over.
class AssetDelivery {
public:
    using OnBundle = std::function<void(engine::AssetBundle*)>;

    /// Answers with null on failure, within the call when the bundle is loaded, and never for an empty name.
    static void GetAssetBundle(const std::string& name, OnBundle onLoaded);
    static void PreloadAsset(const std::string& name, std::function<void(bool success)> onLoaded = {});
    static void UnloadAsset(const std::string& name);

    static bool IsLoading(const std::string& name);
    static float GetDownloadProgress(const std::string& name);
    static bool Loaded(const std::string& name) { return GetDownloadProgress(name) >= 1; }

    static inline bool LoggingEnabled = false;
};

/// Bundles that came with the game, past the store. Null when there is none of that name.
class AssetBundlesWrapper {
public:
    static std::shared_ptr<engine::AssetBundle> LoadAssetBundleSync(const std::string& name);
    static engine::Task<std::shared_ptr<engine::AssetBundle>> LoadAssetBundle(std::string name);
};

}  // namespace rozized
