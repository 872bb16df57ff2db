/*
 * Shows download progress for one bundle and passes the result to the caller's callback.
 * LoadBundle creates the popup and starts Load, which waits for AssetDelivery and then either
 * closes the popup or shows the failure panel. From there the player can start Load again or close
 * with a null bundle.
 */
#include "services/assets/asset_loader_popup.h"

#include "platform/ui/widgets/ui_slider.h"

namespace rozized {

ENGINE_REGISTER(AssetLoaderPopup);

void AssetLoaderPopup::Describe(engine::Type<AssetLoaderPopup>& type) {
    type.Field("loadingParent", &AssetLoaderPopup::loadingParent).Required();
    type.Field("failedParent", &AssetLoaderPopup::failedParent).Required();
    type.Field("progressBar", &AssetLoaderPopup::progressBar).Wire(engine::Wiring::Children).Required();
    type.Method("OnTryAgainPressed", &AssetLoaderPopup::OnTryAgainPressed);
    type.Method("Close", &AssetLoaderPopup::Close);
}

void AssetLoaderPopup::LoadBundle(const std::string& name, AssetDelivery::OnBundle onLoaded) {
    engine::LogInfo("AssetLoaderPopup::LoadBundle");
    if (AssetDelivery::Loaded(name)) return AssetDelivery::GetAssetBundle(name, std::move(onLoaded));
    AssetLoaderPopup& popup = engine::Template<AssetLoaderPopup>("AssetDeliveryLoaderPopup").Instantiate();
    popup.assetBundleName = name;
    popup.onLoaded = std::move(onLoaded);
    engine::LogInfo("AssetLoaderPopup::Init");
    popup.Start(popup.Load());
}

void AssetLoaderPopup::OnTryAgainPressed() { Start(Load()); }

void AssetLoaderPopup::Close() {
    engine::Destroy(GetEntity());
    // Emptying the member before the call means a second Close has no callback left to answer.
    if (onLoaded) std::exchange(onLoaded, {})(assetBundle);
}

engine::Routine AssetLoaderPopup::Load() {
    ShowPanel(false);
    // Must be set before the request, which can answer within the call. Set afterwards, it would
    // overwrite that answer and the loop below would not end.
    loading = true;
    AssetDelivery::GetAssetBundle(assetBundleName, [self = engine::Ref(this)](engine::AssetBundle* bundle) {
        // The fetch can outlast the popup, so the answer is dropped if the popup is gone.
        if (!self) return;
        self->assetBundle = bundle;
        self->loading = false;
    });
    // Runs until the answer is in and a second has been shown: an answer after 0.3 seconds still
    // leaves the bar up for the full second.
    for (float shown = 0; loading || shown < FAKE_LOAD_TIME; shown += engine::Time::Delta()) {
        progressBar->SetValue(AssetDelivery::GetDownloadProgress(assetBundleName));
        co_await engine::NextFrame();
    }
    if (assetBundle) {
        Close();
    } else {
        ShowPanel(true);
    }
}

void AssetLoaderPopup::ShowPanel(bool failed) {
    failedParent->SetActive(failed);
    loadingParent->SetActive(!failed);
}

}  // namespace rozized
