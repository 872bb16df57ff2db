/*
 * Walks the entity tree below a canvas to arrange, draw and hit-test its graphics. Arrange runs
 * after the late updates and fits the canvas to the screen or view before placing its children.
 * Draw, Raycast and ShownGraphics all go through VisitGraphics, so they share one order and one
 * set of inherited values. OnEnable and OnDisable keep the list of enabled canvases, which Enabled
 * copies and sorts. Overlays are drawn by a frame listener, the other canvases as renderers.
 */
#include "platform/ui/canvas.h"

#include <ranges>

#include "platform/assets/assets.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_rect.h"

namespace engine {

ENGINE_REGISTER(Canvas);

namespace {

std::vector<Ref<Canvas>> enabledCanvases;

/// What an object inherits from those above it.
struct Context {
    Rect area;
    float alpha = 1;
    bool blocksInput = true;
    /// In the world.
    std::optional<Rect> clip = {};
};

/// Calls `visit(graphic, context)` from back to front.
template <class Visitor>
void VisitGraphics(const Entity& entity, Context context, const Visitor& visit) {
    // The context is passed by value, so a group reaches its own entity and those below, but no
    // siblings. Alphas multiply: 0.5 inside 0.5 gives 0.25. Once blocksInput is false, nothing
    // further down can set it again.
    if (const auto* group = entity.GetComponent<UiGroup>(); group && group->IsEnabled()) {
        context.alpha *= group->Alpha();
        context.blocksInput &= group->blocksInput;
    }
    for (Component* component : entity.Components()) {
        if (auto* graphic = dynamic_cast<UiGraphic*>(component); graphic && graphic->IsEnabled()) {
            if (graphic->clipped) {
                visit(*graphic, context);
            } else {
                // Only the copy loses its clip; the children still inherit it.
                Context whole = context;
                whole.clip.reset();
                visit(*graphic, whole);
            }
        }
    }
    if (entity.Children().empty()) return;

    // Applied after the entity's own graphics have been visited, so a clip cuts only what lies
    // below it. Nested clips intersect: 0 to 100 inside 50 to 200 leaves 50 to 100. Clips that do
    // not meet leave a minimum beyond the maximum.
    if (const auto* clip = entity.GetComponent<UiClip>(); clip && clip->IsEnabled()) {
        const Rect own = context.area.Transformed(entity.WorldMatrix());
        const Rect outer = context.clip.value_or(own);
        context.clip = Rect{glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
    }
    // Kept aside because the loop overwrites context.area; otherwise each child would be placed
    // within the sibling before it.
    const Rect parentArea = context.area;
    for (const Entity* child : entity.Children()) {
        if (!child->IsActiveSelf()) continue;
        const auto* rect = child->GetComponent<UiRect>();
        context.area = rect ? rect->AreaWithin(parentArea) : parentArea;
        VisitGraphics(*child, context, visit);
    }
}

void ArrangeAll() {
    for (Canvas* canvas : Canvas::Enabled()) Guard(canvas, [&] { canvas->Arrange(); });
}

void DrawOverlays(Batcher& batcher) {
    for (const Canvas* canvas : Canvas::Enabled()) {
        if (canvas->IsOverlay()) Guard(canvas, [&] { canvas->Draw(batcher); });
    }
}

void AddHits(Vec2 screenPoint, std::vector<Hit>& hits) {
    // Enabled runs from back to front, so it is reversed to match Raycast, which puts the topmost
    // first.
    for (const Canvas* canvas : Canvas::Enabled() | std::views::reverse) {
        const SortKey::Step place = canvas->GetSortKey().steps.front();
        for (const UiGraphic* graphic : canvas->Raycast(screenPoint)) {
            hits.push_back(
                {&graphic->GetEntity(), {canvas->IsOverlay(), place.layer.rank, place.order, place.nearness}});
        }
    }
}

const PhaseHook arrangeHook(Phase::AfterLateUpdate, ArrangeAll);
const Picker picker(AddHits);

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Renderer>();
    type.Field("mode", &Canvas::mode);
    type.Field("size", &Canvas::size);
    type.Field("camera", &Canvas::camera);
    type.Shorthand("mode");
    type.ExecutionOrder(-1000);
}

void Canvas::OnValidate(Problems& problems) {
    // The count includes this canvas itself, so one is the normal result.
    if (GetEntity().GetComponentsInParent<Canvas>().size() > 1) problems.Report("A canvas cannot lie inside another");
}

void Canvas::OnEnable() {
    // A static local, so the listener is added once, by the first canvas enabled, however many
    // follow.
    [[maybe_unused]] static const ListenerId drawing = Frame::OnDrawOverlay.Add(Owner::Process(), DrawOverlays);
    // An overlay is not for the cameras to draw.
    if (!IsOverlay()) Renderer::OnEnable();
    enabledCanvases.emplace_back(this);
}

void Canvas::OnDisable() {
    // Mirrors the test in OnEnable; the calls to the base pair up as long as the mode stays the
    // same in between.
    if (!IsOverlay()) Renderer::OnDisable();
    std::erase(enabledCanvases, this);
}

std::vector<Canvas*> Canvas::Enabled() {
    std::vector<Canvas*> canvases(enabledCanvases.begin(), enabledCanvases.end());
    // False sorts before true, so every overlay comes after all other canvases, whatever their
    // sort keys.
    std::ranges::sort(canvases, {},
                      [](const Canvas* each) { return std::pair(each->IsOverlay(), each->GetSortKey()); });
    return canvases;
}

bool Canvas::IsOverInterface(Vec2 screenPoint) {
    // The order does not matter for a yes or no, so the unsorted list will do.
    return std::ranges::any_of(enabledCanvases,
                               [&](const Ref<Canvas>& each) { return each && !each->Raycast(screenPoint).empty(); });
}

// Can be null when there is no main camera either, so callers test the result.
Camera* Canvas::GetCamera() const { return camera ? camera.Get() : Camera::Main(); }

float Canvas::ScaleFactor() const {
    // The smaller ratio makes all of `size` fit. With the default size, a screen of 1920 by 1080
    // gives 1 and 0.75, so 0.75. The screen counts as at least one pixel, since Area divides by
    // the result.
    const Vec2 fit = glm::max(Vec2(Application::ScreenSize()), Vec2(1)) / size;
    return std::min(fit.x, fit.y);
}

// In the example of 1920 by 1080 this is 2560 by 1440: the height is kept and the width grows.
Rect Canvas::Area() const { return Rect::Around({0, 0}, Vec2(Application::ScreenSize()) / ScaleFactor()); }

Rect Canvas::Bounds() const { return UiRect::AreaOf(GetEntity()).Transformed(GetEntity().WorldMatrix()); }

void Canvas::Arrange() {
    Entity& entity = GetEntity();
    if (FillsScreen()) {
        const Camera* view = IsOverlay() ? nullptr : GetCamera();
        // Without a camera the canvas covers the screen in pixels, and ScreenToWorld falls back in
        // the same way.
        const Rect covered = view ? view->ViewBounds() : Rect{{0, 0}, Application::ScreenSize()};
        const Vec2 parentScale = entity.Parent() ? Vec2(entity.Parent()->LossyScale()) : Vec2(1);
        // The parent's scale is divided out because the local scale is multiplied by it.
        const Vec3 scale(covered.Size() / Area().Size() / parentScale, 1);
        if (entity.LocalScale() != scale) entity.SetLocalScale(scale);
        // Area lies around the origin, so the entity belongs at the centre of what it covers. Its
        // depth is kept.
        if (Vec2(entity.Position()) != covered.Center()) entity.SetPosition({covered.Center(), entity.Position().z});
    }
    UiRect::ArrangeChildren(entity, UiRect::AreaOf(entity));
}

void Canvas::Draw(Batcher& batcher) const {
    VisitGraphics(GetEntity(), {UiRect::AreaOf(GetEntity())}, [&](UiGraphic& graphic, const Context& context) {
        // The graphic's own alpha counts only in this test; the painter is given the inherited
        // alpha alone.
        if (context.alpha * graphic.Alpha() <= 0) return;
        UiPainter painter(batcher, graphic.GetEntity().WorldMatrix(), context.alpha, context.clip);
        graphic.Paint(painter, context.area);
    });
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const Camera* view = IsOverlay() ? nullptr : GetCamera();
    return view ? view->ScreenToWorld(screenPoint) : screenPoint;
}

Vec2 Canvas::ScreenToLocal(const Entity& entity, Vec2 screenPoint) const {
    return entity.InverseTransformPoint({ScreenToWorld(screenPoint), entity.Position().z});
}

std::vector<UiGraphic*> Canvas::Raycast(Vec2 screenPoint) const {
    std::vector<UiGraphic*> hits;
    if (!IsActiveAndEnabled()) return hits;
    const Vec2 point = ScreenToWorld(screenPoint);
    VisitGraphics(GetEntity(), {UiRect::AreaOf(GetEntity())}, [&](UiGraphic& graphic, const Context& context) {
        // Alpha is not looked at, so a fully transparent graphic can still take the pointer.
        if (!graphic.blocksInput || !context.blocksInput || (context.clip && !context.clip->Contains(point))) return;
        const Entity& entity = graphic.GetEntity();
        // The first test is for an object that is scaled to nothing, in whose space every point is the origin.
        if (context.area.Transformed(entity.WorldMatrix()).Contains(point) &&
            context.area.Contains(entity.InverseTransformPoint({point, entity.Position().z}))) {
            // The visit runs from back to front, so inserting at the front leaves the topmost
            // first.
            hits.insert(hits.begin(), &graphic);
        }
    });
    return hits;
}

std::vector<Canvas::Shown> Canvas::ShownGraphics() const {
    std::vector<Shown> shown;
    if (!IsActiveAndEnabled()) return shown;
    const Camera* view = IsOverlay() ? nullptr : GetCamera();
    const auto toScreen = [&](Vec2 point) { return view ? view->WorldToScreen(point) : point; };
    VisitGraphics(GetEntity(), {UiRect::AreaOf(GetEntity())}, [&](UiGraphic& graphic, const Context& context) {
        Rect area = context.area.Transformed(graphic.GetEntity().WorldMatrix());
        if (context.clip) area = {glm::max(area.min, context.clip->min), glm::min(area.max, context.clip->max)};
        // Drops what is clipped away entirely or scaled to nothing.
        if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;
        // Sorted again, in case the camera's mapping swaps the lower and upper ends of an axis.
        const Vec2 a = toScreen(area.min), b = toScreen(area.max);
        shown.push_back({&graphic, {glm::min(a, b), glm::max(a, b)}, context.alpha * graphic.Alpha()});
    });
    return shown;
}

}  // namespace engine
