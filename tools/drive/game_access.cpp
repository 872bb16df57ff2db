/*
 * Looks up the game's singletons, scene state and components afresh on each call and keeps
 * nothing, so an answer holds for the moment of asking. Scripts gate scene changes on HasStartedUp
 * and CanBePlayed, while target lookup leans on the questions about canvases, cameras and avatars.
 */
#include "game_access.h"

#include "avatar/saving/savable_avatar.h"
#include "foundation/scenes/active_scene.h"
#include "items/drag/item_draggable.h"
#include "items/location/scroll_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "shell/scenes/loading_screen.h"
#include "shell/scenes/scenes_management.h"

namespace rozized::drive {

bool HasStartedUp() {
    return ScenesManagement::Instance() && ActiveScene::Name() != engine::EnumName(SceneNames::_Start);
}

// Uses the instance unchecked, so wait for HasStartedUp first, as ScriptPlayer::ChangeScene does;
// arrival has to be awaited separately.
void BeginSceneChange(const std::string& name) { ScenesManagement::Instance()->LoadScene(name); }

bool CanBePlayed() {
    const ScenesManagement* flow = ScenesManagement::Instance();
    // A load can be pending in the engine, or the screen still fading, when the game's own flag is
    // already down, so all of them are asked.
    return flow && !flow->IsLoading() && !LoadingScreenController::IsFading() && !engine::Scenes::IsLoadPending();
}

void ScrollCameraTo(float x) {
    if (ScrollController* scroll = ScrollController::Instance()) scroll->SetCameraXPos(x);
}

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
    const engine::Template<ItemDraggable> item = source;
    // An item goes through the game's own drop; a template that yields no ItemDraggable is simply
    // instantiated at depth zero.
    if (item.Get()) return ItemDraggable::InstantiateItemAtTargetPos(item, position, position).GetEntity();
    return source.Instantiate({.position = engine::Vec3(position, 0)});
}

bool IsAvatar(const engine::Entity& entity, const std::string& avatarID) {
    const auto* avatar = entity.GetComponent<SavableAvatar>();
    return avatar && avatar->InstanceID() == avatarID;
}

}  // namespace rozized::drive
