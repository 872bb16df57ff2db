#include "services/links/deep_link_routes.h"

namespace rozized {

/// Opens a scene for devuzuzeveda://deeplink/open?sceneName=...&loadMode=..., with no loading screen and no save.
class DeepLinkingController : public engine::Component, public IDeepLinkController {
public:
    DeepLinkRoutes Routes() override { return {"devuzuzeveda", "deeplink", {{"open", OpenScene}}}; }

private:
    static void OpenScene(const DeepLinkQuery& query) {
        const auto sceneName = query.Get<std::string>("sceneName");
        if (sceneName.empty()) return engine::LogWarning("Ignoring a link to open a scene that names none");
        // A mode that is not one, of which Find has told, leaves the link aside.
        const std::optional<engine::LoadMode> given =
            query.Has("loadMode") ? query.Find<engine::LoadMode>("loadMode") : engine::LoadMode::Single;
        if (!given) return;
        const engine::LoadMode mode = *given;
        const bool isKnownMode = mode == engine::LoadMode::Single || mode == engine::LoadMode::Additive;
        if (!isKnownMode || std::ranges::count(engine::Scenes::BuildList(), sceneName) == 0) {
            return engine::LogWarning(
                fmt::format("Ignoring a link to '{}' with mode {}", engine::ForLog(sceneName), static_cast<int>(mode)));
        }
        engine::LogInfo(fmt::format("Trying to load '{}' with mode '{}'", sceneName, engine::EnumName(mode)));
        // Not in the very next frame: after a launch link, the first scene's objects have yet to start.
        engine::Scenes::LoadAsync(sceneName, mode);
    }
};

ENGINE_REGISTER(DeepLinkingController);

}  // namespace rozized
