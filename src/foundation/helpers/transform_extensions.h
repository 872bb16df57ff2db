#pragma once

#include "platform/engine.h"

namespace rozized {

/// Who moved an object, for the log.
enum class TransformActionTag {
    None,
    SeekItem,
    Sound,
    SetZPosition,
    SetYPosition,
    SetXPosition,
    SetLocalXPosition,
    SetLocalYPosition,
    SetLocalZPosition,
    OnDrag,
    BoneFollower,
    CameraScroll,
};

/// How game code moves things: the position setters skip a change too small to matter and log every other.
/// Whole rotations and scales are set on the Entity itself.
namespace TransformExtensions {

void SetPosition(engine::Entity& entity, engine::Vec3 position, TransformActionTag tag = TransformActionTag::None);
void SetLocalPosition(engine::Entity& entity, engine::Vec3 position, TransformActionTag tag = TransformActionTag::None);
void SetXPosition(engine::Entity& entity, float x);
void SetYPosition(engine::Entity& entity, float y);
void SetZPosition(engine::Entity& entity, float z);
void SetLocalPositionX(engine::Entity& entity, float x);
void SetLocalPositionY(engine::Entity& entity, float y);
void SetLocalPositionZ(engine::Entity& entity, float z);
void SetLocalEulerAnglesX(engine::Entity& entity, float x);
void SetLocalEulerAnglesY(engine::Entity& entity, float y);
void SetLocalEulerAnglesZ(engine::Entity& entity, float z);
void SetScaleX(engine::Entity& entity, float x);
void SetScaleY(engine::Entity& entity, float y);
void SetScaleZ(engine::Entity& entity, float z);

}  // namespace TransformExtensions
}  // namespace rozized
