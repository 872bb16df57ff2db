/*
 * Routes the links that open the game to the controllers registered for them. OnCreate registers
 * the wired controllers, then subscribes to later links and handles the launch link last, so that
 * no link comes before the routes are known. OnDeepLinkActivated parses the link and its query,
 * asks the config asset whether that form is listed, and calls the first route that fits. A link
 * therefore needs both an enabled form in the config and a route in a live controller's table.
 */
#include "services/links/deep_linking_manager.h"

#include "platform/device/device.h"
#include "platform/net/uri.h"
#include "services/system/system_utils.h"
#include "services/tools/sdk_debug.h"

namespace rozized {
namespace {

// Strips every slash at both ends, so "/shop/" and "shop" compare equal, while "a/b" keeps its
// inner one. The result is a view into the caller's text and must not outlive it.
std::string_view WithoutSlashes(std::string_view path) {
    while (path.starts_with('/')) path.remove_prefix(1);
    while (path.ends_with('/')) path.remove_suffix(1);
    return path;
}

void Note(const std::string& message) { SDKDebug::Log(SDKDebug::ServiceName::DeepLinking, "[DeepLinking] " + message); }

}  // namespace

ENGINE_REGISTER(DeepLinkConfigObject);
ENGINE_REGISTER(DeepLinkingManager);

void DeepLinkData::Describe(engine::Type<DeepLinkData>& type) {
    type.Field("enabled", &DeepLinkData::enabled);
    type.Field("scheme", &DeepLinkData::scheme);
    type.Field("authority", &DeepLinkData::authority);
    type.Field("route", &DeepLinkData::route);
}

void PlatformDeepLinkData::Describe(engine::Type<PlatformDeepLinkData>& type) {
    type.Field("enabled", &PlatformDeepLinkData::enabled);
    type.Field("platform", &PlatformDeepLinkData::platform);
    type.Field("deep_links", &PlatformDeepLinkData::deep_links);
}

void DeepLinkConfigObject::Describe(engine::Type<DeepLinkConfigObject>& type) {
    type.Field("platform_deep_link_data", &DeepLinkConfigObject::platform_deep_link_data);
}

bool DeepLinkConfigObject::Allows(const engine::Uri& link) const {
    // Scheme and authority are lowered on the config's side only, so "EngineDL" in the asset fits
    // a link whose scheme is "enginedl". The route is compared with its case.
    const auto fits = [&](const DeepLinkData& form) {
        return form.enabled && engine::ToLower(form.scheme) == link.scheme &&
               engine::ToLower(form.authority) == link.authority &&
               WithoutSlashes(form.route) == WithoutSlashes(link.path);
    };
    // Both switches must be on: the platform entry's and the form's own. An empty list allows
    // nothing.
    return std::ranges::any_of(platform_deep_link_data, [&](const PlatformDeepLinkData& data) {
        return data.enabled && data.platform == PlatformUtils::GetCurrentPlatformName() &&
               std::ranges::any_of(data.deep_links, fits);
    });
}

void DeepLinkingManager::Describe(engine::Type<DeepLinkingManager>& type) {
    type.Field("deep_link_config", &DeepLinkingManager::deep_link_config);
    type.Field("controllers", &DeepLinkingManager::controllers).Wire(engine::Wiring::Children);
}

void DeepLinkingManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    // A second manager stops here, so it neither registers controllers nor receives links.
    if (!IsInstance()) return;
    engine::Scenes::MakePersistent(GetEntity());
    SDKDebug::InitDebugService(SDKDebug::ServiceName::DeepLinking);
    for (const auto& controller : controllers) RegisterController(controller.As<engine::Object>());
    engine::Device::OnLink.Add(this, &DeepLinkingManager::OnDeepLinkActivated);
    if (!engine::Device::LaunchLink().empty()) OnDeepLinkActivated(engine::Device::LaunchLink());
}

void DeepLinkingManager::RegisterController(engine::Object* controller) {
    if (!controller) return Note("Error! Cannot register a null controller");
    const std::string typeName = engine::detail::ShortName(typeid(*controller));
    // Compares the object, not its class, so two controllers of one class can both register.
    if (std::ranges::any_of(registrations, [&](const Registration& known) { return known.controller == controller; })) {
        return Note(fmt::format("Warning! Deep link controller of type '{}' already registered", typeName));
    }
    auto* routable = dynamic_cast<IDeepLinkController*>(controller);
    if (!routable)
        Note(fmt::format("Error! Cannot register controller. Class '{}' is missing IDeepLinkController", typeName));
    registrations.push_back({controller, routable ? routable->Routes() : DeepLinkRoutes()});
}

void DeepLinkingManager::OnDeepLinkActivated(const std::string& url) {
    const std::optional<engine::Uri> link = engine::Uri::Parse(url);
    // Not tried when the link itself is malformed, so the one null check below covers a bad link
    // and a bad query alike.
    const std::optional<DeepLinkQuery> query = link ? DeepLinkQuery::Parse(link->query) : std::nullopt;
    if (!query) return engine::LogWarning("Ignoring the malformed link " + engine::ForLog(url));
    // Without a config asset each link is refused.
    if (!deep_link_config || !deep_link_config->Allows(*link))
        return engine::LogWarning("Ignoring the unlisted link " + engine::ForLog(url));

    for (const auto& [controller, table] : registrations) {
        // Compared exactly, with no lowering as in Allows, so a table must spell its scheme and
        // authority as the parsed link has them.
        if (!controller || table.scheme != link->scheme || table.authority != link->authority) continue;
        // The first match ends both loops: earlier registrations win, then the order within the
        // table.
        for (const auto& [route, handler] : table.routes) {
            if (WithoutSlashes(route) != WithoutSlashes(link->path)) continue;
            // By copy, since a route may register further controllers.
            return engine::Guard(controller, std::bind(handler, *query));
        }
    }
}

}  // namespace rozized
