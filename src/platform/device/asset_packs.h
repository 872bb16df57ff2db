#pragma once

#include "platform/scene/resources.h"

namespace engine {

/// A named share of the content, which a store can deliver after the install. On the desktop every bundle in the
/// `assetPacks` of project.yaml is installed with the game, and all of them read from content/.
class AssetBundle : public Asset {
public:
    /// Null when the game has no such bundle.
    static std::unique_ptr<AssetBundle> Open(const std::string& name);

    template <class T = Entity>
    Template<T> LoadTemplate(std::string_view path) const {
        return Resources::LoadTemplate<T>(path);
    }
    template <class T>
    T* Load(std::string_view path) const {
        return Resources::Load<T>(path);
    }
};

/// The store's delivery of the pack that holds the bundle of the same name.
struct AssetPackRequest {
    /// Done in a later frame.
    static std::shared_ptr<const AssetPackRequest> Start(const std::string& name);

    bool done = false;
    bool downloaded = false;
    float progress = 0;
};

}  // namespace engine
