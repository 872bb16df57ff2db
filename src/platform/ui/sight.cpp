/*
 * Finds where an entity's picture lies in the world and what is drawn over such a place. PictureOf
 * yields an area and a sort key, the form in which CoversOver takes them. CoversOver checks them
 * against the world's renderers, then adds overlay images, converted from pixels to the world
 * through the main camera.
 */
#include "platform/ui/sight.h"

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"

namespace engine {

namespace {

constexpr float kOpaqueEnough = 0.5f;

}  // namespace

std::optional<Picture> PictureOf(const Entity& entity) {
    std::vector<const Renderer*> own;
    // A renderer on the entity itself is used alone, even when it is disabled; the children are
    // not tried instead.
    if (const auto* renderer = entity.GetComponent<Renderer>()) {
        own.push_back(renderer);
    } else {
        for (const Renderer* renderer : entity.GetComponentsInChildren<Renderer>()) own.push_back(renderer);
    }
    std::optional<Picture> picture;
    for (const Renderer* renderer : own) {
        if (!renderer->IsActiveAndEnabled() || !renderer->HidesWhatIsBehind()) continue;
        if (!picture) {
            picture = Picture{renderer->Bounds(), renderer->GetSortKey()};
        } else {
            picture->area = picture->area.Including(renderer->Bounds());
            picture->key = std::min(picture->key, renderer->GetSortKey());
        }
    }
    return picture;
}

std::vector<Cover> CoversOver(const Rect& area, const SortKey& key, const Entity* own) {
    std::vector<Cover> covers;
    std::vector<Rect> pieces;
    for (const Renderer* renderer : Renderer::All()) {
        if (!renderer->HidesWhatIsBehind() || (own && renderer->GetEntity().IsWithin(*own))) continue;
        // An equal key does not count as in front. The bounds are only a first sieve, since there
        // may be gaps between the pieces.
        if (!renderer->Bounds().Intersects(area) || renderer->GetSortKey() <= key) continue;
        pieces.clear();
        renderer->AddPieceAreas(pieces);
        for (const Rect& piece : pieces) {
            if (piece.Intersects(area)) covers.push_back({piece, &renderer->GetEntity()});
        }
    }
    const Camera* view = Camera::Main();
    // Without a main camera, pixels have no place in the world.
    if (!view) return covers;
    for (const Canvas* canvas : Canvas::Enabled()) {
        if (!canvas->IsOverlay()) continue;
        for (const Canvas::Shown& shown : canvas->ShownGraphics()) {
            const auto* image = dynamic_cast<const UiImage*>(shown.graphic);
            // Alpha includes the groups above: 0.8 times 0.6 is 0.48, too little to cover.
            if (!image || shown.alpha < kOpaqueEnough) continue;
            const Vec2 a = view->ScreenToWorld(shown.screenArea.min), b = view->ScreenToWorld(shown.screenArea.max);
            const Rect world{glm::min(a, b), glm::max(a, b)};
            if (world.Intersects(area)) covers.push_back({world, &image->GetEntity()});
        }
    }
    return covers;
}

}  // namespace engine
