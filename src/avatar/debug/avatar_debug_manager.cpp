/*
 * Shows an avatar's running animations and worn skins as text labels over it. The manager creates
 * the overlay when debugging is first enabled and hands it the animation controller. Animations
 * are then polled by the overlay on each update, whereas skins are pushed by the manager whenever
 * the outfit has refreshed. Both lists end in ShowNames, which reuses labels from one call to the
 * next.
 */
#include "avatar/debug/avatar_debug_manager.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/body/outfit.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_label.h"

namespace rozized {
namespace {

/// The tracks that the overlay lists.
constexpr int kListedTracks = 10;

}  // namespace

ENGINE_REGISTER(AvatarDebug);
ENGINE_REGISTER(AvatarDebugManager);

void AvatarDebug::Describe(engine::Type<AvatarDebug>& type) {
    type.Field("animationText", &AvatarDebug::animationText).Required();
    type.Field("skinText", &AvatarDebug::skinText).Required();
}

// Has to run before RefreshSettings and ShowNames: it seeds each list with its first label, which
// ShowNames copies when it needs more.
void AvatarDebug::Init(AnimationController& avatar) {
    controller = &avatar;
    animationTexts = {animationText};
    skinTexts = {skinText};
    initialized = true;
}

void AvatarDebug::RefreshSettings() {
    showsAnimations = engine::Preferences::GetInt(ANIMATION_DEBUGGING) == 1;
    showsSkins = engine::Preferences::GetInt(SKINS_DEBUGGING) == 1;
    for (const auto& label : animationTexts) label->GetEntity().SetActive(showsAnimations);
    for (const auto& label : skinTexts) label->GetEntity().SetActive(showsSkins);
    // The overlay as a whole stays active as long as one of the two lists is shown.
    GetEntity().SetActive(showsAnimations || showsSkins);
}

void AvatarDebug::OnUpdate() {
    if (!initialized || !controller) return;
    trackNames.clear();
    for (int track = 0; track < kListedTracks; ++track) {
        const std::string clip = controller->ClipOn(static_cast<TrackName>(track));
        // Empty tracks are left out but the numbers stay those of the tracks, so clips on tracks 0
        // and 3 are listed under 0 and 3.
        if (!clip.empty()) trackNames.push_back(fmt::format("{} {}", track, clip));
    }
    activeAnimations.clear();
    for (const AnimationData* data : controller->ActiveAnimations()) activeAnimations.push_back(data->Name());
    UpdateAnimationNames();
    pausedAnimations.clear();
    for (const AnimationData* data : controller->PausedAnimations()) pausedAnimations.push_back(data->AnimationName);
}

void AvatarDebug::UpdateAnimationNames() { ShowNames(animationTexts, activeAnimations, COLOR_GREEN, showsAnimations); }

void AvatarDebug::UpdateSkinNames() { ShowNames(skinTexts, AllSkins, COLOR_YELLOW, showsSkins); }

// The label list grows to the longest list of names so far and does not shrink. Three names with
// one label make two copies of it; if one name follows, the second and third labels are kept and
// blanked.
void AvatarDebug::ShowNames(std::vector<engine::Ref<engine::UiLabel>>& labels, const std::vector<std::string>& names,
                            std::string_view color, bool shown) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i == labels.size()) {
            engine::UiLabel& pattern = *labels.front();
            // A copy starts out shown or hidden like the rest of its list, since RefreshSettings
            // reaches only the labels that exist when it runs.
            labels.push_back(&engine::Instantiate(pattern, {.parent = pattern.GetEntity().Parent(), .active = shown}));
        }
        labels[i]->SetText(GetHighlightedText(names[i], color));
    }
    for (std::size_t i = names.size(); i < labels.size(); ++i) labels[i]->SetText("");
}

std::string AvatarDebug::GetHighlightedText(std::string_view text, std::string_view color) {
    return fmt::format("<mark={}{} padding=\u201C10, 10, 0, 0>  <font=\"LiberationSans SDF\">{}</font></mark>", color,
                       ALPHA_VALUE, text);
}

void AvatarDebugManager::Describe(engine::Type<AvatarDebugManager>& type) {
    using engine::Wiring;
    type.Field("avatarDebugPrefab", &AvatarDebugManager::avatarDebugPrefab).Required();
    type.Field("controller", &AvatarDebugManager::controller).Wire(Wiring::Nearby).Required();
    type.Field("attachmentsHandler", &AvatarDebugManager::attachmentsHandler).Wire(Wiring::Nearby).Required();
}

void AvatarDebugManager::OnCreate() {
    attachmentsHandler->OnRefreshed.Add(this, &AvatarDebugManager::ReportSkins);
    if (engine::Preferences::GetInt(AvatarDebug::ANIMATION_DEBUGGING) == 1) EnableAvatarDebugging(true);
}

// The argument decides only whether a missing overlay is created. What an existing one shows is
// read from the preferences, and the skins are reported at once because the next refresh of the
// outfit may be a long way off.
void AvatarDebugManager::EnableAvatarDebugging(bool enable) {
    if (enable && !avatarDebug) {
        avatarDebug = &avatarDebugPrefab.Instantiate({.parent = &GetEntity()});
        avatarDebug->Init(*controller);
    }
    if (!avatarDebug) return;
    avatarDebug->RefreshSettings();
    ReportSkins();
}

// Clears, refills and then displays, in that order. AllSkins receives worn and item skins alike,
// in the order in which they are laid over each other, and is the list that the labels show.
void AvatarDebugManager::ReportSkins() {
    if (!IsAvatarDebuggingEnabled()) return;
    ClearSkinInfo();
    for (const IOutfit::ShownSkin& skin : attachmentsHandler->ShownSkins()) {
        skin.fromItem ? AddItemSkin(skin.name) : AddActiveSkin(skin.name);
    }
    UpdateSkinInfo();
}

void AvatarDebugManager::ClearSkinInfo() {
    if (!IsAvatarDebuggingEnabled()) return;
    avatarDebug->ActiveSkins.clear();
    avatarDebug->ItemSkins.clear();
    avatarDebug->AllSkins.clear();
}

void AvatarDebugManager::AddActiveSkin(const std::string& name) {
    if (!IsAvatarDebuggingEnabled()) return;
    avatarDebug->ActiveSkins.push_back(name);
    avatarDebug->AllSkins.push_back(name);
}

void AvatarDebugManager::AddItemSkin(const std::string& name) {
    if (!IsAvatarDebuggingEnabled()) return;
    avatarDebug->ItemSkins.push_back(name);
    avatarDebug->AllSkins.push_back(name);
}

void AvatarDebugManager::UpdateSkinInfo() {
    if (IsAvatarDebuggingEnabled()) avatarDebug->UpdateSkinNames();
}

}  // namespace rozized
