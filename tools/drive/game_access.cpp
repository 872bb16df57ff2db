#include "game_access.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

// TODO(shell): go through the game's scene flow, scrolling and spawning.
namespace rozized::drive {

bool HasStartedUp() { return true; }
void BeginSceneChange(const std::string& name) { engine::Scenes::Load(name); }
bool CanBePlayed() { return !engine::Scenes::IsLoadPending(); }

void ScrollCameraTo(float) {}

bool MovesWithCamera(const engine::Entity& entity) {
    const auto* canvas = entity.GetComponentInParent<engine::Canvas>();
    return (canvas && canvas->FillsScreen()) || entity.GetComponentInParent<engine::Camera>();
}

bool IsOnOverlay(const engine::Entity& entity) {
    const auto* canvas = entity.GetComponentInParent<engine::Canvas>();
    return canvas && canvas->IsOverlay();
}

std::optional<engine::Rect> InterfaceExtent(const engine::Entity& entity) {
    const auto* rect = entity.GetComponent<engine::UiRect>();
    return rect ? std::optional(rect->WorldRect()) : std::nullopt;
}

engine::Entity& SpawnAt(const engine::Template<>& source, engine::Vec2 position) {
    return source.Instantiate({.position = engine::Vec3(position, 0)});
}

}  // namespace rozized::drive
