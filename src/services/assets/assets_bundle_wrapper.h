#pragma once

#include "platform/device/asset_packs.h"
#include "platform/engine.h"

namespace rozized {

enum class AssetBundleNames { Clothes, Icons, Items, Sounds, Decor };

/// Holds one bundle for the whole run. T is a data asset, or a component at the top of a template.
class AssetBundleController : public engine::Object {
public:
    explicit AssetBundleController(AssetBundleNames name);

    /// Asks for the delivery.
    void Init();
    /// Waits for a delivery that is under way.
    template <class T>
    engine::Task<T*> LoadAsset(std::string path) {
        while (awaitingDelivery && !path.empty()) co_await engine::RealSeconds(0.1f);
        co_return LoadAssetNow<T>(path);
    }
    /// For callers that cannot wait: before the delivery, it reads the copy that came with the game.
    template <class T>
    T* LoadAssetNow(std::string path) {
        if (path.empty()) return nullptr;
        T* asset = Find<T>(path);
        if (!asset && engine::Contains(path, VARIANT_SUFFIX)) {
            path = engine::ReplaceAll(path, VARIANT_SUFFIX, "");
            asset = Find<T>(path);
        }
        if (!asset) engine::LogInfo("<color=yellow>Failed to load asset from asset bundle</color>: " + path);
        return asset;
    }

private:
    static constexpr std::string_view VARIANT_SUFFIX = " Variant";

    template <class T>
    T* Find(const std::string& path) {
        const engine::AssetBundle* source = Bundle();
        if (!source) return nullptr;
        if constexpr (std::is_base_of_v<engine::Asset, T>) {
            return source->Load<T>(path);
        } else {
            return source->LoadTemplate<T>(path).Get();
        }
    }
    const engine::AssetBundle* Bundle();

    std::string deliveryName;
    bool awaitingDelivery = false;
    engine::Ref<engine::AssetBundle> delivered;
    std::shared_ptr<engine::AssetBundle> installed;
};

/// Loads assets by path from the game's bundles. Each answers null, with a log line, for what is not there.
class AssetsBundleWrapper {
public:
    /// Runs by itself after the first scene has loaded.
    static void Init();

    template <class T>
    static engine::Task<T*> LoadAsset(std::string path, AssetBundleNames bundle) {
        AssetBundleController* controller = ControllerOf(bundle);
        co_return controller ? co_await controller->LoadAsset<T>(path) : nullptr;
    }
    template <class T>
    static T* LoadAssetNow(std::string path, AssetBundleNames bundle) {
        AssetBundleController* controller = ControllerOf(bundle);
        return controller ? controller->LoadAssetNow<T>(std::move(path)) : nullptr;
    }

private:
    /// Null for Icons, which is never requested.
    static AssetBundleController* ControllerOf(AssetBundleNames bundle);
};

}  // namespace rozized
