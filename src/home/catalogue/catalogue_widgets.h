#pragma once

#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace engine {
class Camera;
class Canvas;
class ScrollView;
class SpriteRenderer;
class UiImage;
class UiRect;
}  // namespace engine

namespace rozized {

class ItemsSelectionController;

class CollapsableSidebar;

/// The decor panel's part in the decorating: it comes out and goes aside as the decorating wants.
class DecorPanel : public engine::Component {
public:
    static void Describe(engine::Type<DecorPanel>& type);

private:
    void OnStart() override;
    void Show(bool out);

    engine::Ref<CollapsableSidebar> sidebar;
    engine::Ref<ItemsSelectionController> decorating;
};

/// Gives a rectangle the size on the screen of a sprite in the world.
class MatchImageSizeToSprite : public engine::Component {
public:
    static void Describe(engine::Type<MatchImageSizeToSprite>& type);

    /// Does nothing while one of them is missing.
    void SetToSpriteSize(const engine::SpriteRenderer* renderer, const engine::Canvas* canvas,
                         const engine::Camera* camera);

private:
    engine::Ref<engine::UiRect> rectTransform;
};

/// Keeps a rectangle that fills its parent no wider than its height times `maxAspect`, against the parent's right
/// edge: on a wider screen the panel, and the cells sized from it, stay as they are at that shape.
class LimitWidthToAspect : public engine::Component {
public:
    static void Describe(engine::Type<LimitWidthToAspect>& type);

    float maxAspect = 16.0f / 9;

private:
    void OnCreate() override;
    void Apply();

    engine::Ref<engine::UiRect> rectTransform;
};

/// Keeps a sprite in the world over a piece of the interface, and as large; it shows while that piece does.
class MatchSpriteSizeToUI : public engine::Component {
public:
    static void Describe(engine::Type<MatchSpriteSizeToUI>& type);

private:
    void OnUpdate() override;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::UiRect> uiElement;
    engine::Ref<engine::Canvas> canvas;
};

/// A sprite in the world and its picture in the interface that both follow the pointer sideways; the picture shows
/// only while it lies over the selected area.
class MatchSVGImageSizeToSprite : public engine::Component {
public:
    static void Describe(engine::Type<MatchSVGImageSizeToSprite>& type);

    /// No corner of the picture lies in the selected area.
    bool IsOutsideSelectedArea() const;
    bool IsMouseOverArea() const { return isMouseOverArea; }
    /// Follows that finger rather than the first one down, while it is there.
    void FollowFinger(int id) { fingerId = id; }

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::UiImage> svgImage;
    engine::Ref<engine::UiRect> rectTransform;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Entity> selectedArea;
    bool isMouseOverArea = false;
    std::optional<int> fingerId;
};

/// Slides its object up and down under a finger, within a range, and lets it glide on.
class SpriteScrollController : public engine::Component {
public:
    static void Describe(engine::Type<SpriteScrollController>& type);

    float scrollRangeTop = 5;
    float scrollRangeBottom = -5;
    float scrollSensitivity = 0.01f;
    float decelerationRate = 0.95f;

private:
    void OnUpdate() override;
    void MoveBy(float distance);

    float inertia = 0;
    engine::Vec2 lastTouchPosition{0};
    bool isTouching = false;
};

/// Sends a drag across a scroll view to a second one that scrolls the other way, such as the grid below a row.
class ScrollRectOverrideController : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float DRAG_THRESHOLD = 1;

    static void Describe(engine::Type<ScrollRectOverrideController>& type);

    void OnPotentialDrag(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    engine::Ref<engine::ScrollView> mainScroll;
    engine::Ref<engine::ScrollView> secondaryScroll;
};

}  // namespace rozized
