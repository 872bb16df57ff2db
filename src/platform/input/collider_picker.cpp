#include "platform/assets/content.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sorting.h"

namespace engine {
namespace {

LayerMask UntouchableLayers() {
    LayerMask mask;
    Reader reader = Reader::ForContent();
    ReadValue(mask, Content::Project()["untouchableLayers"], reader);
    return mask;
}

/// A collider ranks as its outermost sorting group does, then by its own z, and then as it is drawn.
void AddColliderHits(Vec2 screenPoint, std::vector<Hit>& hits) {
    static const LayerMask untouchable = UntouchableLayers();
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const LayerMask layers{camera->CullingMask().bits & ~untouchable.bits};
    for (const Collider* collider : Physics::OverlapPoint(camera->ScreenToWorld(screenPoint), layers)) {
        Entity& entity = collider->GetEntity();
        if (!Input::NearestHandling(&entity)) continue;
        SortKey drawn = SortKey::Of(entity);
        const SortKey::Step place = drawn.steps.front();
        hits.push_back({&entity, {false, place.layer.rank, place.order, -entity.Position().z, std::move(drawn)}});
    }
}

const Picker colliderPicker(AddColliderHits);

}  // namespace
}  // namespace engine
