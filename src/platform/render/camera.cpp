#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/render/batcher.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/prefetch.h"

namespace engine {
namespace {

/// By depth.
[[clang::no_destroy]] std::vector<Camera*> enabledCameras;

/// What of a renderer to ask for ahead of a pass: most, sprites among them, are no larger.
constexpr std::size_t kRendererBytes = 256;

/// Whether the rectangles together cover all of `area`.
bool IsCovered(const Rect& area, std::span<const Rect> covers) {
    for (std::size_t at = 0; at < covers.size(); ++at) {
        const Rect& cover = covers[at];
        if (!cover.Intersects(area)) continue;
        // What is left of the area around this cover must be covered by the others.
        const std::span rest = covers.subspan(at + 1);
        const Rect pieces[] = {
            {area.min, {cover.min.x, area.max.y}},
            {{cover.max.x, area.min.y}, area.max},
            {{std::max(area.min.x, cover.min.x), area.min.y}, {std::min(area.max.x, cover.max.x), cover.min.y}},
            {{std::max(area.min.x, cover.min.x), cover.max.y}, {std::min(area.max.x, cover.max.x), area.max.y}},
        };
        return std::ranges::all_of(pieces, [&](const Rect& piece) {
            return piece.min.x >= piece.max.x || piece.min.y >= piece.max.y || IsCovered(piece, rest);
        });
    }
    return false;
}

/// Back to front, without what is hidden; `pixel` is the width of one in world units, and `upright` whether the
/// pixels' rows run along the world's.
std::vector<const Renderer*> VisibleBackToFront(const Rect& view, LayerMask layers, float pixel, bool upright) {
    // All keys share one list of steps, which spares an allocation for each renderer; both lists keep their memory
    // from frame to frame.
    struct Entry {
        const Renderer* renderer;
        std::size_t firstStep, endStep;
        Rect bounds;
        bool fills;
    };
    [[clang::no_destroy]] static std::vector<Entry> entries;
    [[clang::no_destroy]] static std::vector<SortKey::Step> steps;
    entries.clear();
    steps.clear();
    // A renderer's key reads its entity's world and its group, and the group's the world of its entity, one after
    // the other: each is asked for once what leads to it has come.
    const std::vector<Renderer*>& all = Renderer::All();
    const auto ahead = [&](std::size_t at) -> const Renderer* { return at < all.size() ? all[at] : nullptr; };
    for (std::size_t at = 0; at < all.size(); ++at) {
        if (const Renderer* next = ahead(at + 3 * kFetchedAhead)) PrefetchBytes(next, kRendererBytes);
        if (const Renderer* next = ahead(at + 2 * kFetchedAhead)) {
            PrefetchWhole(next->GetEntity());
            if (const SortingGroup* group = next->GroupFound()) PrefetchWhole(*group);
        }
        if (const Renderer* next = ahead(at + kFetchedAhead)) {
            if (const SortingGroup* group = next->GroupFound()) PrefetchWhole(group->GetEntity());
        }
        const Renderer* renderer = all[at];
        Guard(renderer, [&] {
            if (!layers.Contains(renderer->GetEntity().Layer())) return;
            const Rect bounds = renderer->Bounds();
            if (!bounds.Intersects(view)) return;
            const std::size_t firstStep = steps.size();
            renderer->AppendSortSteps(steps);
            entries.push_back({renderer, firstStep, steps.size(), bounds, renderer->FillsItsBounds()});
        });
    }
    // No two keys are equal, since each ends in its renderer's own serial, so any sort gives the same order. What
    // was sorted is put back in All in that order, so in a frame where nothing has moved in the order there is
    // nothing to sort.
    const auto before = [keys = steps.data()](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(keys + a.firstStep, keys + a.endStep, keys + b.firstStep, keys + b.endStep);
    };
    const bool sortedAlready = std::ranges::is_sorted(entries, before);
    if (!sortedAlready) std::ranges::sort(entries, before);

    std::vector<const Renderer*> sorted(entries.size());
    std::ranges::transform(entries, sorted.begin(), &Entry::renderer);
    if (!sortedAlready) Renderer::Reorder(sorted);

    // What opaque pictures in front cover all of is left out, most often a backdrop under walls and floors. A pixel
    // is drawn where its middle is inside, and the middles of an upright view are half a pixel inside its edges. Of
    // two covers that meet, one draws the pixels whose middles lie on the line between them.
    constexpr std::size_t kMostCovers = 8;
    const float edge = upright ? pixel / 2 : 0;
    const Rect middles{view.min + edge, view.max - edge};
    std::vector<Rect> covers;
    std::size_t kept = entries.size();
    for (std::size_t at = entries.size(); at-- > 0;) {
        const Entry& entry = entries[at];
        const Rect seen{glm::max(entry.bounds.min, middles.min), glm::min(entry.bounds.max, middles.max)};
        if (IsCovered(seen, covers)) continue;
        sorted[--kept] = entry.renderer;
        if (entry.fills && covers.size() < kMostCovers) covers.push_back(entry.bounds);
    }
    sorted.erase(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(kept));
    return sorted;
}

/// Sets the batcher up for the renderer's masks; false when they hide it altogether. `drawn` holds the masks that are
/// in the stencil buffer.
bool ApplyMasks(const Renderer& renderer, Batcher& batcher, std::vector<const SpriteMask*>& drawn) {
    batcher.UseMask(gpu::Stencil::Ignore);
    if (renderer.GetMaskInteraction() == MaskInteraction::None) return true;

    const bool inside = renderer.GetMaskInteraction() == MaskInteraction::VisibleInsideMask;
    std::vector<const SpriteMask*> masks = SpriteMask::ActingOn(renderer);
    if (masks.empty()) return !inside;
    if (masks != drawn) {
        batcher.BeginMask();
        for (const SpriteMask* mask : masks) mask->DrawShape(batcher);
        drawn = std::move(masks);
    }
    batcher.UseMask(inside ? gpu::Stencil::Inside : gpu::Stencil::Outside);
    return true;
}

Rect SeenThrough(const Mat4& worldToPixels, Vec2 pixels) {
    return Rect{{0, 0}, pixels}.Transformed(glm::inverse(worldToPixels));
}

}  // namespace

ENGINE_REGISTER(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Field("size", &Camera::size);
    type.Field("background", &Camera::background);
    type.Field("clear", &Camera::clear);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("depth", &Camera::depth);
}

Camera::Camera() : batches(std::make_unique<gpu::Batches>()) {}

Camera::~Camera() = default;

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : enabledCameras) {
        if (camera->GetEntity().Tag() == "MainCamera") return camera;
        if (!first && !camera->target) first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::All() { return enabledCameras; }

void Camera::OnEnable() {
    enabledCameras.insert(std::ranges::upper_bound(enabledCameras, depth, {}, &Camera::depth), this);
}

void Camera::OnDisable() { std::erase(enabledCameras, this); }

Vec2 Camera::PixelSize() const { return target ? target->Size() : Application::ScreenSize(); }

Mat4 Camera::WorldToPixels(Vec2 pixels) const {
    const float scale = pixels.y / (2 * size);
    const Mat4 toPixels = glm::scale(glm::translate(Mat4(1), Vec3(pixels * 0.5f, 0)), Vec3(scale, scale, 1));
    const Mat4 unturned = glm::rotate(toPixels, -glm::radians(GetEntity().EulerAngles().z), Vec3(0, 0, 1));
    return glm::translate(unturned, -Position());
}

Rect Camera::ViewBounds() const { return SeenThrough(WorldToPixels(PixelSize()), PixelSize()); }

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Vec2 fromCenter = (point - PixelSize() * 0.5f) * (2 * size / PixelSize().y);
    return Position() + GetEntity().Rotation() * Vec3(fromCenter, 0);
}

Vec2 Camera::WorldToScreen(Vec2 point) const { return WorldToPixels(PixelSize()) * Vec4(point, 0, 1); }

void Camera::Render(const RenderTarget* into) const {
    const Vec2 pixels = into ? into->Size() : Application::ScreenSize();
    const Mat4 toPixels = WorldToPixels(pixels);
    const float pixel = 1 / glm::length(Vec2(toPixels[0]));
    const bool upright = toPixels[0].y == 0 && toPixels[1].x == 0;
    const std::vector<const Renderer*> visible =
        VisibleBackToFront(SeenThrough(toPixels, pixels), cullingMask, pixel, upright);

    Batcher batcher(into, toPixels, batches.get());
    if (clear) batcher.Clear(background);
    std::vector<const SpriteMask*> drawnMasks;
    for (std::size_t at = 0; at < visible.size(); ++at) {
        PrefetchAhead(std::span(visible), at, [](const Renderer& next) { PrefetchWhole(next.GetEntity()); });
        const Renderer* renderer = visible[at];
        Guard(renderer, [&] {
            if (ApplyMasks(*renderer, batcher, drawnMasks)) renderer->Draw(batcher);
        });
    }
}

}  // namespace engine
