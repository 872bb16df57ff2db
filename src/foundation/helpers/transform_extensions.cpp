/*
 * Moves entities through two setters, one for world and one for local positions, which drop a
 * negligible change, log under an area of their own and then hand the position to the entity. The
 * single-axis position setters read the current vector, replace one component and go through those
 * two with their own tag. The rotation and scale setters write straight to the entity, so they
 * neither skip nor log.
 */
#include "foundation/helpers/transform_extensions.h"

#include "foundation/logging/log.h"

namespace rozized::TransformExtensions {

using engine::Entity;
using engine::Vec3;
using Tag = TransformActionTag;

namespace {

// Works on the squared distance, so the limit is about 0.00001 units: a shift of 0.000005 squares
// to 2.5e-11 and is the same place, one of 0.00002 squares to 4e-10 and is not.
bool IsSamePlace(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; }

/// These move things in every frame and would drown the log.
bool IsContinuous(Tag tag) { return tag == Tag::SeekItem || tag == Tag::BoneFollower; }

Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

}  // namespace

void SetPosition(Entity& entity, Vec3 position, Tag tag) {
    // Compares with where the entity is now, not with the last request, so a slow drift is applied
    // once it adds up to the limit.
    if (IsSamePlace(entity.Position(), position)) return;
    // The area is checked before the text is built, which spares the formatting when nothing would
    // be written.
    if (Log::Passes(LogArea::PositionChange) && !IsContinuous(tag)) {
        Log::Message(Log::FormatString("SetPosition: {0} {1} {2}", {position, tag, entity.Name()}), Colors::lightOrange,
                     LogArea::PositionChange);
    }
    entity.SetPosition(position);
}

void SetLocalPosition(Entity& entity, Vec3 position, Tag tag) {
    if (IsSamePlace(entity.LocalPosition(), position)) return;
    // Changes made through SetLocalPositionX are kept out of the log as well, but are still
    // applied below.
    if (Log::Passes(LogArea::LocalPositionChange) && !IsContinuous(tag) && tag != Tag::SetLocalXPosition) {
        Log::Message(Log::FormatString("SetLocalPosition: {0} {1} {2}", {position, tag, entity.Name()}),
                     Colors::darkOrange, LogArea::LocalPositionChange);
    }
    entity.SetLocalPosition(position);
}

void SetXPosition(Entity& entity, float x) { SetPosition(entity, WithX(entity.Position(), x), Tag::SetXPosition); }

void SetYPosition(Entity& entity, float y) { SetPosition(entity, WithY(entity.Position(), y), Tag::SetYPosition); }

void SetZPosition(Entity& entity, float z) { SetPosition(entity, WithZ(entity.Position(), z), Tag::SetZPosition); }

void SetLocalPositionX(Entity& entity, float x) {
    SetLocalPosition(entity, WithX(entity.LocalPosition(), x), Tag::SetLocalXPosition);
}

void SetLocalPositionY(Entity& entity, float y) {
    SetLocalPosition(entity, WithY(entity.LocalPosition(), y), Tag::SetLocalYPosition);
}

void SetLocalPositionZ(Entity& entity, float z) {
    SetLocalPosition(entity, WithZ(entity.LocalPosition(), z), Tag::SetLocalZPosition);
}

void SetLocalEulerAnglesX(Entity& entity, float x) { entity.SetLocalEulerAngles(WithX(entity.LocalEulerAngles(), x)); }

void SetLocalEulerAnglesY(Entity& entity, float y) { entity.SetLocalEulerAngles(WithY(entity.LocalEulerAngles(), y)); }

void SetLocalEulerAnglesZ(Entity& entity, float z) { entity.SetLocalEulerAngles(WithZ(entity.LocalEulerAngles(), z)); }

void SetScaleX(Entity& entity, float x) { entity.SetLocalScale(WithX(entity.LocalScale(), x)); }

void SetScaleY(Entity& entity, float y) { entity.SetLocalScale(WithY(entity.LocalScale(), y)); }

void SetScaleZ(Entity& entity, float z) { entity.SetLocalScale(WithZ(entity.LocalScale(), z)); }

}  // namespace rozized::TransformExtensions
