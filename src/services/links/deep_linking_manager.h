#pragma once

#include "platform/scene/singleton_behaviour.h"
#include "services/links/deep_link_routes.h"

namespace engine {
struct Uri;
}

namespace rozized {

struct DeepLinkData {
    static void Describe(engine::Type<DeepLinkData>& type);

    bool enabled = false;
    std::string scheme;
    std::string authority;
    std::string route;
};

struct PlatformDeepLinkData {
    static void Describe(engine::Type<PlatformDeepLinkData>& type);

    bool enabled = false;
    std::string platform;
    std::vector<DeepLinkData> deep_links;
};

/// The forms of link that may be routed.
class DeepLinkConfigObject : public engine::Asset {
public:
    static void Describe(engine::Type<DeepLinkConfigObject>& type);

    bool Allows(const engine::Uri& link) const;

private:
    std::vector<PlatformDeepLinkData> platform_deep_link_data;
};

/// Passes the link that the game was started with, and each later one, to the first controller with a route for it.
class DeepLinkingManager : public engine::SingletonBehaviour<DeepLinkingManager> {
public:
    static void Describe(engine::Type<DeepLinkingManager>& type);

    void RegisterController(engine::Object* controller);

private:
    struct Registration {
        engine::Ref<engine::Object> controller;
        DeepLinkRoutes routes;
    };

    void OnCreate() override;
    void OnDeepLinkActivated(const std::string& url);

    engine::Ref<DeepLinkConfigObject> deep_link_config;
    std::vector<engine::Ref<IDeepLinkController>> controllers;
    std::vector<Registration> registrations;
};

}  // namespace rozized
