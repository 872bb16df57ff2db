/*
 * Answers whether a bundle or pack exists from the project's `assetPacks` list, without any
 * download.
 */
#include "platform/device/asset_packs.h"

#include "platform/assets/content.h"
#include "platform/core/application.h"

namespace engine {
namespace {

bool IsInstalled(const std::string& name) {
    return std::ranges::count(Content::Project()["assetPacks"].Items(), name, &Node::Text) > 0;
}

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::Open(const std::string& name) {
    if (!IsInstalled(name)) return nullptr;
    auto bundle = std::make_unique<AssetBundle>();
    bundle->SetName(name);
    return bundle;
}

std::shared_ptr<const AssetPackRequest> AssetPackRequest::Start(const std::string& name) {
    const auto request = std::make_shared<AssetPackRequest>();
    // The lambda shares ownership, so the request survives until it is filled in even if the
    // caller drops it. An unknown pack also ends as done, but with `downloaded` false.
    Application::Post([request, found = IsInstalled(name)] { *request = {true, found, found ? 1.0f : 0.0f}; });
    return request;
}

}  // namespace engine
