/*
 * Gives each requested bundle a controller that serves assets from the delivered bundle, or from
 * the installed copy until delivery succeeds. Init runs after the first scene and asks
 * AssetDelivery for every bundle in the list. The controllers live in one map that is cleared at
 * shutdown.
 */
#include "services/assets/assets_bundle_wrapper.h"

#include "services/assets/asset_delivery.h"

namespace rozized {

using namespace engine;

namespace {

constexpr std::array kRequested{AssetBundleNames::Items, AssetBundleNames::Clothes, AssetBundleNames::Sounds,
                                AssetBundleNames::Decor};

const PhaseHook requestBundles(Phase::AfterFirstScene, AssetsBundleWrapper::Init);

std::map<AssetBundleNames, AssetBundleController>& Controllers() {
    [[clang::no_destroy]] static std::map<AssetBundleNames, AssetBundleController> controllers;
    return controllers;
}

// Each run of the engine holds the bundles that it was delivered.
const PhaseHook forgetAtShutdown(Phase::Shutdown, [] { Controllers().clear(); });

}  // namespace

// The delivery name is the enum name in lower case, so Items becomes "items".
AssetBundleController::AssetBundleController(AssetBundleNames name) : deliveryName(ToLower(EnumName(name))) {}

void AssetBundleController::Init() {
    // Set before the request, because the answer may come within the call and clear it.
    awaitingDelivery = true;
    AssetDelivery::GetAssetBundle(deliveryName, [this](AssetBundle* bundle) {
        delivered = bundle;
        awaitingDelivery = false;
    });
}

const AssetBundle* AssetBundleController::Bundle() {
    if (delivered) return delivered;
    // Opened on first need and kept. If opening gives null, the next call tries again.
    if (!installed) installed = AssetBundlesWrapper::LoadAssetBundleSync(deliveryName);
    return installed.get();
}

void AssetsBundleWrapper::Init() {
    for (const AssetBundleNames bundle : kRequested) ControllerOf(bundle)->Init();
}

AssetBundleController* AssetsBundleWrapper::ControllerOf(AssetBundleNames bundle) {
    if (std::ranges::count(kRequested, bundle) == 0) return nullptr;
    // Builds a controller only when the map has none for this name; an existing one keeps its
    // bundles.
    return &Controllers().try_emplace(bundle, bundle).first->second;
}

}  // namespace rozized
