#pragma once

#include "items/avatars/animation_data.h"
#include "platform/input/pointer.h"
#include "platform/skeleton/playback.h"

namespace engine {
class BoxCollider;
}

namespace rozized {

class AnimationController;
class FlipOnDragController;
struct PlacementReactionData;

/// Lets a dragged avatar dangle and swing with the finger, and land.
class CharacterDragAnimationsController : public engine::Component {
public:
    /// Below this an avatar stands in the selection bar.
    static constexpr float AVATAR_CONTAINER_Y_POS = -12;
    static constexpr engine::Vec3 AVATAR_SCALE_IN_CONTAINER{0.85f, 0.85f, 0.85f};

    static void Describe(engine::Type<CharacterDragAnimationsController>& type);

    engine::PlaybackPtr PlayDragAnimation(DragAnimationName name);
    void SetCurrentDragAnimation(DragAnimationName name) { currentDragAnimation = name; }
    void OnAnimationStarted(AnimationData& data);

    bool IsDragging() const { return isDragging; }
    bool IsAvatarInsideContainer() const;
    /// By its height alone, whether the bar is open or not.
    static bool IsAvatarInsideContainer(const engine::Entity& avatar);

private:
    /// How the finger has moved since the last clip was chosen, in pixels.
    struct Movement {
        float duration = 0;
        engine::Vec2 distance{0};
        float rise = 0;
        float lastStepX = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDraggingStarted();
    void OnDrag(const engine::PointerEvent& event);
    void OnItemPlaced(const PlacementReactionData& data);
    void OnDropCompleted();
    /// The box a finger takes the avatar by: across a lying one, and down over the legs of a seated one, which hang
    /// below its seat.
    void FitBoundsToPose();
    DragAnimationName ChooseAnimation() const;

    engine::Ref<engine::Entity> objectToFlip;
    engine::Ref<AnimationController> animationController;
    engine::Ref<ItemDraggable> itemDraggable;
    engine::Ref<engine::BoxCollider> boundsCollider;
    engine::Ref<FlipOnDragController> flipOnDragController;
    engine::OrderedMap<DragAnimationName, std::string> clips;

    engine::Vec2 boundSize{0}, boundOffset{0};
    bool lying = false;
    bool isDragging = false;
    bool canAnimate = false;
    DragAnimationName currentDragAnimation = DragAnimationName::None;
    Movement movement;
};

}  // namespace rozized
