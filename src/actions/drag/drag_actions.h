#pragma once

#include "actions/drag/drag_action_base.h"
#include "avatar/hands/held_items.h"
#include "foundation/sound/audio_clip_name.h"
#include "items/model/item_types.h"

namespace engine {
class ParticleEmitter;
}

namespace rozized {

class ActionIngredientProvideAfterTime;
class AnimationsController;
class BoundsCollider;
class ItemVisualController;

/// Gives the item another touch box while it is carried.
class DragActionChangeBounds : public DragActionBase {
public:
    static void Describe(engine::Type<DragActionChangeBounds>& type);

    void OnDraggingStarted() override;
    void OnDraggingStopped() override;

private:
    void OnCreate() override;

    engine::Ref<BoundsCollider> boundsCollider;
    engine::Vec2 rotatedScale{0}, rotatedOffset{0};
    engine::Vec2 initialScale{0}, initialOffset{0};
};

/// Runs particles and a looping sound while the item is carried.
class DragActionPlayParticles : public DragActionBase, public IParticlePlayable {
public:
    static void Describe(engine::Type<DragActionPlayParticles>& type);

    void OnDraggingStarted() override { PlayParticles(); }
    void OnDraggingStopped() override { StopParticles(); }
    void PlayParticles() override;
    void StopParticles() override;

private:
    engine::Ref<engine::ParticleEmitter> particles;
    AudioClipName particlesAudioClip = AudioClipName::None;
    std::string audioSourceId;
};

/// Tilts the item's picture while it is carried, as for pouring.
class DragActionSlightRotation : public DragActionBase, public IParticlePlayable {
public:
    static constexpr float ROTATION_DURATION = 0.3f;

    static void Describe(engine::Type<DragActionSlightRotation>& type);

    void OnDraggingStarted() override;
    void OnDraggingStopped() override;
    void PlayParticles() override;
    void StopParticles() override;

private:
    void OnStart() override;

    engine::Ref<engine::ParticleEmitter> particles;
    /// Gives the particles their colour.
    engine::Ref<ActionIngredientProvideAfterTime> ingredientProvide;
    engine::Ref<BoundsCollider> boundsCol;
    engine::Ref<ItemVisualController> visualController;
    engine::Vec3 targetPos{0}, targetRot{0};
    bool boundsColSet = false;
    engine::Vec2 boundsTargetOffset{0}, boundsTargetSize{0};

    bool defaultBoundsCached = false;
    engine::Vec2 boundsDefaultOffset{0}, boundsDefaultSize{0};
    engine::Tween afterTurn;
};

/// Loops one clip while the item is carried, and plays another when it is put down.
class DragPlaySkeletalAnim : public DragActionBase, public IDragAnimation {
public:
    static void Describe(engine::Type<DragPlaySkeletalAnim>& type);

    void OnDraggingStarted() override { PlayAnimation(); }
    void OnDraggingStopped() override { StopAnimation(); }
    void PlayAnimation();
    void StopAnimation() override;

private:
    engine::Ref<AnimationsController> animationsController;
    std::string placedAnim, dragAnim;
};

}  // namespace rozized
