#include "game_access.h"

#include "platform/render/camera.h"

// TODO(shell): go through the game's scene flow, scrolling and spawning.
namespace rozized::drive {

bool HasStartedUp() { return true; }
void BeginSceneChange(const std::string& name) { engine::Scenes::Load(name); }
bool CanBePlayed() { return !engine::Scenes::IsLoadPending(); }

void ScrollCameraTo(float) {}
bool MovesWithCamera(const engine::Entity&) { return false; }
bool IsOnOverlay(const engine::Entity&) { return false; }
std::optional<engine::Rect> InterfaceExtent(const engine::Entity&) { return std::nullopt; }

engine::Entity& SpawnAt(const engine::Template<>& source, engine::Vec2 position) {
    return source.Instantiate({.position = engine::Vec3(position, 0)});
}

}  // namespace rozized::drive
