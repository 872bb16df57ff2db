#pragma once

#include "services/assets/asset_delivery.h"

namespace engine {
class UiSlider;
}

namespace rozized {

/// A progress bar over the game while a bundle is fetched, and a way to try again when that fails.
class AssetLoaderPopup : public engine::Component {
public:
    static void Describe(engine::Type<AssetLoaderPopup>& type);

    /// Shows no popup for a bundle that is loaded.
    static void LoadBundle(const std::string& name, AssetDelivery::OnBundle onLoaded = {});

    void OnTryAgainPressed();
    /// Answers with the bundle, or with null when the player gives up.
    void Close();

private:
    static constexpr float FAKE_LOAD_TIME = 1;

    engine::Routine Load();
    void ShowPanel(bool failed);

    engine::Ref<engine::Entity> loadingParent;
    engine::Ref<engine::Entity> failedParent;
    engine::Ref<engine::UiSlider> progressBar;
    std::string assetBundleName;
    AssetDelivery::OnBundle onLoaded;
    engine::Ref<engine::AssetBundle> assetBundle;
    bool loading = false;
};

}  // namespace rozized
