/*
 * Small components that keep sprites, interface rectangles and scrolling in step. The matching
 * ones convert between world units, screen pixels and canvas units through a camera and a canvas,
 * some on request and others each frame. The scrolling ones turn touches into clamped movement
 * with a glide, or pass a drag across the main view on to a second one. They share no state; each
 * works on the references wired into it.
 */
#include "home/catalogue/catalogue_widgets.h"

#include "home/mode/collapsable_sidebar.h"
#include "home/mode/items_selection_controller.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/scroll_view.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DecorPanel);
ENGINE_REGISTER(MatchImageSizeToSprite);
ENGINE_REGISTER(MatchSpriteSizeToUI);
ENGINE_REGISTER(MatchSVGImageSizeToSprite);
ENGINE_REGISTER(SpriteScrollController);
ENGINE_REGISTER(ScrollRectOverrideController);
ENGINE_REGISTER(LimitWidthToAspect);

namespace {

// Prefers the asked-for finger, then the first touch, then the primary position, so a finger that
// has been lifted does not leave its follower without a position.
Vec2 PointerPosition(std::optional<int> fingerId = std::nullopt) {
    if (const Touch* finger = fingerId ? Input::FindTouch(*fingerId) : nullptr) return finger->position;
    const auto& touches = Input::Touches();
    return touches.empty() ? Input::PrimaryPosition() : touches.front().position;
}

Camera* CameraOf(const Canvas& canvas) { return canvas.GetCamera(); }

}  // namespace

void DecorPanel::Describe(Type<DecorPanel>& type) {
    type.Field("sidebar", &DecorPanel::sidebar).Wire(Wiring::Self).Required();
    type.Field("decorating", &DecorPanel::decorating).Required();
}

void DecorPanel::OnStart() {
    if (auto* selection = decorating.Get()) {
        selection->OnPanelWanted.Add(this, &DecorPanel::Show);
    }
}

void DecorPanel::Show(bool out) {
    if (out) {
        sidebar->Expand();
    } else {
        sidebar->Collapse();
    }
}

void MatchImageSizeToSprite::Describe(Type<MatchImageSizeToSprite>& type) {
    type.Field("rectTransform", &MatchImageSizeToSprite::rectTransform).Wire(Wiring::Self);
}

void MatchImageSizeToSprite::SetToSpriteSize(const SpriteRenderer* renderer, const Canvas* canvas,
                                             const Camera* camera) {
    if (!renderer || !rectTransform || !canvas || !camera) return;
    const Rect bounds = renderer->Bounds();
    const Vec2 topLeft = camera->WorldToScreen({bounds.min.x, bounds.max.y});
    const Vec2 bottomRight = camera->WorldToScreen({bounds.max.x, bounds.min.y});
    // Projecting two opposite corners gives pixels, and abs drops the sign that the screen's axes
    // give the difference. The scale factor turns pixels into canvas units: 200 pixels at a factor
    // of 2 become 100.
    rectTransform->SetSize(glm::abs(bottomRight - topLeft) / canvas->ScaleFactor());
}

void LimitWidthToAspect::Describe(Type<LimitWidthToAspect>& type) {
    type.Field("maxAspect", &LimitWidthToAspect::maxAspect);
    type.Field("rectTransform", &LimitWidthToAspect::rectTransform).Wire(Wiring::Self).Required();
}

void LimitWidthToAspect::OnCreate() {
    if (auto* parent = GetEntity().Parent() ? GetEntity().Parent()->GetComponent<UiRect>() : nullptr) {
        parent->OnResized.Add(this, &LimitWidthToAspect::Apply);
    }
    Apply();
}

void LimitWidthToAspect::Apply() {
    const Entity* parent = GetEntity().Parent();
    if (!parent) return;
    const Vec2 room = UiRect::AreaOf(*parent).Size();
    // A parent of 2000 by 900 at 16:9 allows 1600, so 400 are cut from the left. At 1200 by 900
    // the difference is negative and becomes 0, and the rectangle fills its parent.
    const float cut = std::max(0.0f, room.x - room.y * maxAspect);
    rectTransform->SetAnchors({.min = {0, 0}, .max = {1, 1}});
    if (rectTransform->OffsetMin() != Vec2(cut, 0) || rectTransform->OffsetMax() != Vec2(0)) {
        rectTransform->SetOffsets({cut, 0}, {0, 0});
    }
}

void MatchSpriteSizeToUI::Describe(Type<MatchSpriteSizeToUI>& type) {
    type.Field("spriteRenderer", &MatchSpriteSizeToUI::spriteRenderer).Wire(Wiring::Self).Required();
    type.Field("uiElement", &MatchSpriteSizeToUI::uiElement).Required();
    type.Field("canvas", &MatchSpriteSizeToUI::canvas).Required();
}

void MatchSpriteSizeToUI::OnUpdate() {
    // Nothing to stand for while the interface is hidden.
    spriteRenderer->SetEnabled(uiElement->GetEntity().IsActive());
    const Camera* camera = CameraOf(*canvas);
    if (!camera || !uiElement->GetEntity().IsActive()) return;
    const Rect area = uiElement->WorldRect();
    // A canvas that fills the screen counts in pixels; one in the world is already there.
    const bool onScreen = canvas->FillsScreen();
    const Vec2 center = onScreen ? camera->ScreenToWorld(area.Center()) : area.Center();
    Entity& sprite = spriteRenderer->GetEntity();
    sprite.SetPosition({center, sprite.Position().z});
    // Projecting the size and the origin and subtracting cancels the camera's own position,
    // leaving a length in the world. Where 100 pixels span one unit, 300 by 100 becomes 3 by 1.
    const Vec2 size =
        onScreen ? glm::abs(camera->ScreenToWorld(area.Size()) - camera->ScreenToWorld({0, 0})) : area.Size();
    const Vec2 spriteSize = spriteRenderer->LocalBounds().Size();
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return;
    // The scale is worked out from the sprite's local size rather than its present scale, so
    // repeating it each frame does not build up. A wanted width of 3 over a local width of 1.5
    // gives 2.
    sprite.SetLocalScale({size.x / spriteSize.x, size.y / spriteSize.y, 1});
}

void MatchSVGImageSizeToSprite::Describe(Type<MatchSVGImageSizeToSprite>& type) {
    type.Field("spriteRenderer", &MatchSVGImageSizeToSprite::spriteRenderer);
    type.Field("svgImage", &MatchSVGImageSizeToSprite::svgImage);
    type.Field("rectTransform", &MatchSVGImageSizeToSprite::rectTransform);
    type.Field("canvas", &MatchSVGImageSizeToSprite::canvas);
    type.Field("mainCamera", &MatchSVGImageSizeToSprite::mainCamera);
    type.Field("selectedArea", &MatchSVGImageSizeToSprite::selectedArea);
}

void MatchSVGImageSizeToSprite::OnStart() {
    if (!spriteRenderer || !svgImage || !rectTransform || !canvas) return;
    if (const Sprite* sprite = spriteRenderer->GetSprite()) rectTransform->SetSize(sprite->Bounds().Size());
}

void MatchSVGImageSizeToSprite::OnUpdate() {
    const Vec2 pointer = PointerPosition(fingerId);
    if (mainCamera && spriteRenderer) {
        Entity& sprite = spriteRenderer->GetEntity();
        const Vec3 at = sprite.Position();
        sprite.SetPosition({mainCamera->ScreenToWorld(pointer).x, at.y, at.z});
    }
    if (rectTransform) {
        const Vec2 local = canvas ? canvas->ScreenToLocal(*rectTransform->GetEntity().Parent(), pointer) : pointer;
        rectTransform->SetAnchoredPosition({local.x, rectTransform->AnchoredPosition().y});
        // Tested after the move, since the answer depends on where the picture now lies. The flag
        // is set when no corner is in the area, and the picture is active only while it is clear.
        isMouseOverArea = IsOutsideSelectedArea();
        rectTransform->GetEntity().SetActive(!isMouseOverArea);
    }
}

// A rectangle on the area is asked first and a collider only without one. With neither, or without
// an area, the answer is false and the picture stays visible.
bool MatchSVGImageSizeToSprite::IsOutsideSelectedArea() const {
    if (!selectedArea || !rectTransform) return false;
    const Rect picture = rectTransform->WorldRect();
    const std::array corners = {picture.min, picture.max, Vec2(picture.min.x, picture.max.y),
                                Vec2(picture.max.x, picture.min.y)};
    if (const auto* area = selectedArea->GetComponent<UiRect>()) {
        const Rect inside = area->WorldRect();
        // The right and top edges are the next area's.
        return std::ranges::none_of(corners, [&](Vec2 corner) {
            return corner.x >= inside.min.x && corner.x < inside.max.x && corner.y >= inside.min.y &&
                   corner.y < inside.max.y;
        });
    }
    if (const auto* collider = selectedArea->GetComponent<Collider>(); collider && canvas && CameraOf(*canvas)) {
        const Camera& camera = *CameraOf(*canvas);
        const Rect bounds = collider->Bounds();
        const bool onScreen = canvas->FillsScreen();
        return std::ranges::none_of(
            corners, [&](Vec2 corner) { return bounds.Contains(onScreen ? camera.ScreenToWorld(corner) : corner); });
    }
    return false;
}

void SpriteScrollController::Describe(Type<SpriteScrollController>& type) {
    type.Field("scrollRangeTop", &SpriteScrollController::scrollRangeTop);
    type.Field("scrollRangeBottom", &SpriteScrollController::scrollRangeBottom);
    type.Field("scrollSensitivity", &SpriteScrollController::scrollSensitivity);
    type.Field("decelerationRate", &SpriteScrollController::decelerationRate);
}

void SpriteScrollController::MoveBy(float distance) {
    const Vec3 at = GetEntity().LocalPosition();
    GetEntity().SetLocalPosition({at.x, Clamp(at.y + distance, scrollRangeBottom, scrollRangeTop), at.z});
}

// Only the first touch steers. A move counts only after a began phase has set isTouching and
// lastTouchPosition, and the glide waits until no touch is left.
void SpriteScrollController::OnUpdate() {
    const auto& touches = Input::Touches();
    if (!touches.empty()) {
        const Touch& touch = touches.front();
        switch (touch.phase) {
            case TouchPhase::Ended: isTouching = false; break;
            case TouchPhase::Began:
                isTouching = true;
                inertia = 0;
                lastTouchPosition = touch.position;
                break;
            case TouchPhase::Moved:
                if (!isTouching) break;
                {
                    const float distance = (touch.position.y - lastTouchPosition.y) * scrollSensitivity;
                    MoveBy(distance);
                    // Kept as a speed, so the glide can be scaled by later frame times: a finger
                    // moving 20 at a sensitivity of 0.01 shifts 0.2, and over 0.02 seconds that is
                    // 10 a second. A frame without duration gives 0 instead of a division by zero.
                    inertia = Time::Delta() > 0 ? distance / Time::Delta() : 0;
                    lastTouchPosition = touch.position;
                }
                break;
            case TouchPhase::Stationary: break;
        }
    } else if (!isTouching && std::abs(inertia) > 0.01f) {
        MoveBy(inertia * Time::Delta());
        // The loss is per frame: at 0.95 a speed of 10 becomes 9.5 for the next one, until it
        // falls to 0.01 and the glide ends.
        inertia *= decelerationRate;
    }
}

void ScrollRectOverrideController::Describe(Type<ScrollRectOverrideController>& type) {
    type.Field("mainScroll", &ScrollRectOverrideController::mainScroll).Wire(Wiring::Self).Required();
    type.Field("secondaryScroll", &ScrollRectOverrideController::secondaryScroll).Required();
}

// The direction is not known yet, so both views are told before OnBeginDrag picks one.
void ScrollRectOverrideController::OnPotentialDrag(const PointerEvent& event) {
    secondaryScroll->OnPotentialDrag(event);
    mainScroll->OnPotentialDrag(event);
}

void ScrollRectOverrideController::OnBeginDrag(const PointerEvent& event) {
    const Vec2 move = glm::abs(event.position - event.pressPosition);
    const ScrollView::Direction along = mainScroll->GetDirection();
    // The lead across must exceed the threshold: with a vertical main view, a move of 12 by 10
    // goes to the second view, while 10.5 by 10 stays with the main one.
    const bool across = (along == ScrollView::Direction::Vertical && move.x > move.y + DRAG_THRESHOLD) ||
                        (along == ScrollView::Direction::Horizontal && move.y > move.x + DRAG_THRESHOLD);
    // Exactly one view is enabled during a drag, and the second one's enabled state is what OnDrag
    // and OnEndDrag read to tell who has it.
    secondaryScroll->SetEnabled(across);
    mainScroll->SetEnabled(!across);
    if (across) secondaryScroll->OnBeginDrag(event);
}

void ScrollRectOverrideController::OnDrag(const PointerEvent& event) {
    if (secondaryScroll->IsEnabled()) secondaryScroll->OnDrag(event);
}

void ScrollRectOverrideController::OnEndDrag(const PointerEvent& event) {
    if (secondaryScroll->IsEnabled()) secondaryScroll->OnEndDrag(event);
    // Enabled again only after the end was passed on; sooner, the second view would get an end for
    // a drag it never began.
    secondaryScroll->SetEnabled(true);
    mainScroll->SetEnabled(true);
}

}  // namespace rozized
