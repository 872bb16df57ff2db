#include "avatar/debug/avatar_debug_manager.h"

#include "avatar/animation/animation_controller.h"
#include "dressup/outfit/attachments_handler.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_label.h"

namespace rozized {

ENGINE_REGISTER(AvatarDebug);
ENGINE_REGISTER(AvatarDebugManager);

void AvatarDebug::Describe(engine::Type<AvatarDebug>& type) {
    type.Field("animationText", &AvatarDebug::animationText).Required();
    type.Field("skinText", &AvatarDebug::skinText).Required();
}

void AvatarDebug::RefreshSettings() {
    const bool showsAnimations = engine::Preferences::GetInt(ANIMATION_DEBUGGING) == 1;
    const bool showsSkins = engine::Preferences::GetInt(SKINS_DEBUGGING) == 1;
    animationText->GetEntity().SetActive(showsAnimations);
    skinText->GetEntity().SetActive(showsSkins);
    GetEntity().SetActive(showsAnimations || showsSkins);
}

void AvatarDebug::OnUpdate() {
    if (!controller) return;
    std::vector<std::string> animations;
    for (const AnimationData* data : controller->ActiveAnimations())
        animations.push_back(engine::EnumName(data->AnimationName));
    animationText->SetText(engine::Join(animations, "\n"));
    skinText->SetText(engine::Join(controller->GetAttachmentsHandler().ShownSkinNames(), "\n"));
}

void AvatarDebugManager::Describe(engine::Type<AvatarDebugManager>& type) {
    type.Field("avatarDebugPrefab", &AvatarDebugManager::avatarDebugPrefab).Required();
    type.Field("controller", &AvatarDebugManager::controller).Wire(engine::Wiring::Nearby).Required();
}

void AvatarDebugManager::OnCreate() {
    if (engine::Preferences::GetInt(AvatarDebug::ANIMATION_DEBUGGING) == 1) EnableAvatarDebugging(true);
}

void AvatarDebugManager::EnableAvatarDebugging(bool enable) {
    if (enable && !avatarDebug) {
        avatarDebug = &avatarDebugPrefab.Instantiate({.parent = &GetEntity()});
        avatarDebug->Init(*controller);
    }
    if (avatarDebug) avatarDebug->RefreshSettings();
}

}  // namespace rozized
