#pragma once

#include "items/avatars/animation_name.h"
#include "platform/engine.h"

namespace engine {
class UiLabel;
}

namespace rozized {

class AnimationController;
class IOutfit;

/// Shows, above an avatar, the names of its active animations and of the skins that it is drawn with, one label each.
class AvatarDebug : public engine::Component {
public:
    // The preferences that switch the two lists on.
    static constexpr const char* ANIMATION_DEBUGGING = "animation_debugging";
    static constexpr const char* SKINS_DEBUGGING = "skins_debugging";
    static constexpr const char* COLOR_GREEN = "#41C157";
    static constexpr const char* COLOR_YELLOW = "#ffff00";
    /// The highlight's opacity, in hexadecimal after the colour.
    static constexpr const char* ALPHA_VALUE = "69";

    static void Describe(engine::Type<AvatarDebug>& type);

    void Init(AnimationController& avatar);
    void RefreshSettings();
    void UpdateAnimationNames();
    void UpdateSkinNames();
    /// `text` on a half-clear highlight of `color`.
    static std::string GetHighlightedText(std::string_view text, std::string_view color);

    const std::vector<std::string>& TrackNames() const { return trackNames; }
    const std::vector<engine::Ref<engine::UiLabel>>& AnimationTexts() const { return animationTexts; }
    const std::vector<engine::Ref<engine::UiLabel>>& SkinTexts() const { return skinTexts; }

    std::vector<std::string> ActiveSkins;
    std::vector<std::string> ItemSkins;
    std::vector<std::string> AllSkins;

private:
    void OnUpdate() override;
    /// Label i shows name i; those beyond the names are left empty.
    static void ShowNames(std::vector<engine::Ref<engine::UiLabel>>& labels, const std::vector<std::string>& names,
                          std::string_view color, bool shown);

    engine::Ref<engine::UiLabel> animationText;
    engine::Ref<engine::UiLabel> skinText;
    engine::Ref<AnimationController> controller;

    /// The templates come first.
    std::vector<engine::Ref<engine::UiLabel>> animationTexts;
    std::vector<engine::Ref<engine::UiLabel>> skinTexts;
    std::vector<std::string> trackNames;
    std::vector<std::string> activeAnimations;
    std::vector<AnimationName> pausedAnimations;
    bool showsAnimations = false;
    bool showsSkins = false;
    bool initialized = false;
};

/// Makes an avatar's AvatarDebug when a developer asks for it.
class AvatarDebugManager : public engine::Component {
public:
    static void Describe(engine::Type<AvatarDebugManager>& type);

    /// Also to be called after either preference has changed.
    void EnableAvatarDebugging(bool enable);
    bool IsAvatarDebuggingEnabled() const { return avatarDebug && avatarDebug->GetEntity().IsActiveSelf(); }

    // What the outfit reports while it puts the figure's skin together; ignored while the overlay is hidden.

    void ClearSkinInfo();
    void AddActiveSkin(const std::string& name);
    void AddItemSkin(const std::string& name);
    void UpdateSkinInfo();

private:
    void OnCreate() override;
    void ReportSkins();

    engine::Template<AvatarDebug> avatarDebugPrefab;
    engine::Ref<AnimationController> controller;
    engine::Ref<IOutfit> attachmentsHandler;
    engine::Ref<AvatarDebug> avatarDebug;
};

}  // namespace rozized
