/*
 * Carries the corners of each picture from its own entity's space through the world into that of
 * `space`, and grows one rectangle around them.
 */
#include "platform/scene/picture.h"

#include "platform/scene/component.h"

namespace engine {

std::optional<Rect> PictureBounds(const Entity& root, const Entity& space) {
    std::optional<Rect> bounds;
    for (const Component* component : root.GetComponentsInChildren<Component>()) {
        const auto* picture = dynamic_cast<const Picture*>(component);
        const std::optional<Rect> rect = picture ? picture->PictureRect() : std::nullopt;
        if (!rect) continue;
        // All four corners, since under rotation any of them may lie outermost.
        for (const Vec2 corner :
             {rect->min, rect->max, Vec2(rect->min.x, rect->max.y), Vec2(rect->max.x, rect->min.y)}) {
            const Vec2 point = space.InverseTransformPoint(component->GetEntity().TransformPoint(Vec3(corner, 0)));
            bounds = bounds.value_or(Rect{point, point}).Including({point, point});
        }
    }
    return bounds;
}

}  // namespace engine
