#pragma once

#include "platform/engine.h"

namespace engine {
class BoxCollider;
class Camera;
class Canvas;
class Puppet;
class SpriteRenderer;
class UiButton;
class UiImage;
}  // namespace engine

namespace rozized {

/// The strip with the suitcase and the avatars. It hangs below the camera, which looks down to bring it into view.
class SelectionBarController : public engine::Component {
public:
    /// A dragged item below this height counts as over the open bar.
    static constexpr float SELECTION_BAR_ITEM_DRAG_Y = -6.4f;
    static constexpr float WALL_HEIGHT_PERCENTAGE = 0.28f;
    static constexpr float ITEMS_CONTAINER_WIDTH_PERCENTAGE = 0.27f;
    static constexpr float SHOW_BAR_ANIMATION_DURATION = 0.5f;
    static constexpr float HIDE_BAR_DISTANCE = 7;
    static constexpr float ITEM_CONTAINER_Y_OFFSET = 2.38f;
    static constexpr engine::Vec2 SUITCASE_SIZE{10.5f, 6.8f};

    /// From the start of the opening to the end of the closing.
    static bool IsAvatarSelectionActive() { return isActive; }
    /// Raised as the bar has come up (true) and has gone down (false).
    static inline engine::Event<bool> OnShown;
    static inline float ItemsContainerHeight = 0;

    static void Describe(engine::Type<SelectionBarController>& type);

    /// Ignored while the bar moves.
    void ToggleSelectionBar();
    void ToggleSelectionOff();
    /// Opens or shuts the lid, if that is at rest.
    void ToggleSuitcaseAnimation();
    /// `speed` is in world units a second.
    void HideBar(float speed);

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnLateUpdate() override;
    void OnDestroy() override { SetActive(false); }
    static void SetActive(bool active);

    void Init();
    void LayOut();
    void OnItemsLoaded();
    bool IsPressOutside() const;

    void ShowBar();
    void MoveSelectionBarDown(float speed);
    /// Moves the bar and the camera together.
    engine::Tween Slide(bool shown, float duration);
    void ShowButtonIcon(bool isOpen);
    void OpenSuitcase();
    void CloseSuitcase();

    static inline bool isActive = false;

    engine::Ref<engine::SpriteRenderer> barSpriteRenderer, groundExtentSpriteRenderer;
    engine::Ref<engine::BoxCollider> barCollider2D;
    engine::Ref<engine::Entity> itemsContainerSpriteRenderer;
    engine::Ref<engine::Puppet> skeletonAnimation;
    engine::Ref<engine::UiButton> btnOpenBar, btnOpenAvatarCustomization;
    engine::Ref<engine::UiImage> openBarImage, closeBarImage;
    engine::Ref<engine::Camera> mainCamera;
    engine::Template<> editedAvatarParticles;
    engine::Ref<engine::Canvas> graphicRaycaster;
    std::string closeIdle, openIdle, open, close;

    /// Local heights.
    float barShownY = 0, barHiddenY = 0, cameraDefaultY = 0, cameraShownY = 0, avatarsContainerYPosition = 0;
    bool isInitialized = false;
    engine::Tween slide;
};

}  // namespace rozized
