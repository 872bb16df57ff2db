#include "items/location/area_bounds_manager.h"

#include "platform/physics/collider.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(AreaBoundsManager);

void AreaBoundsManager::Describe(Type<AreaBoundsManager>& type) {
    type.ExecutionOrder(-500);
    type.Field("scrollBoundsExtraOffset", &AreaBoundsManager::scrollBoundsExtraOffset);
    type.Field("areaBoundsCol", &AreaBoundsManager::areaBoundsCol).Wire(Wiring::Self).Required();
}

Vec2 AreaBoundsManager::AreaBounds() const {
    const Rect area = areaBoundsCol->Bounds();
    return {area.min.x, area.max.x};
}

Vec2 AreaBoundsManager::AreaYBounds() const {
    const Rect area = areaBoundsCol->Bounds();
    return {area.max.y, area.min.y};
}

Vec2 AreaBoundsManager::ScrollBounds() const { return AreaBounds() + scrollBoundsExtraOffset * Vec2(-1, 1); }
float AreaBoundsManager::ClampWithinAreaBounds(float x) const { return Clamp(x, AreaBounds().x, AreaBounds().y); }

Vec2 AreaBoundsManager::ClampWithinArea(Vec2 point) const {
    const Rect area = areaBoundsCol->Bounds();
    return {Clamp(point.x, area.min.x, area.max.x), Clamp(point.y, area.min.y, area.max.y)};
}

Vec2 AreaBoundsManager::GetScrollAreaCenter() const {
    return {(ScrollBounds().x + ScrollBounds().y) / 2, areaBoundsCol->Bounds().Center().y};
}

}  // namespace rozized
