/*
 * Turns the words of a script into objects and points to touch. Find looks a path up among the
 * aliases and the scene's objects and picks one match; Place adds an offset or a share of the
 * screen, and PlaceToPress also scrolls there and searches for a spot where a press reaches the
 * object. A Target that has an entity is relative to it, so its points are worked out anew from
 * where the object and the camera are when asked.
 */
#include "targets.h"

#include "game_access.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace rozized::drive {
namespace {

using engine::Entity;
using engine::Vec2;

/// The share of the view's width, to either side of its middle, in which a target is left alone.
constexpr float kCalmHalfWidth = 0.25f;
// Odd, so that one of the 169 probes lies exactly in the middle.
constexpr int kProbesPerSide = 13;

engine::Camera& MainCamera() {
    if (engine::Camera* camera = engine::Camera::Main()) return *camera;
    throw ScriptError("the scene has no camera");
}

bool Matches(const Entity& entity, const std::string& name) {
    // `door` also finds `Big_door`, but not `Bigdoor`.
    return entity.Name() == name || entity.TemplateName() == name || entity.Name().ends_with("_" + name) ||
           IsAvatar(entity, name);
}

// Each name may match at any depth below the one before, so `house/door` finds a door several
// levels down. The names are passed by value, so a match shortens them for its own subtree and not
// for its siblings. The last name is kept after a match, which finds nested matches too. Skipping
// an inactive object skips all below it.
void Gather(Entity& entity, std::span<const std::string> names, engine::Inactive inactive,
            std::vector<Entity*>& found) {
    if (!entity.IsActive() && inactive == engine::Inactive::Skip) return;
    if (Matches(entity, names.front())) {
        if (names.size() == 1) found.push_back(&entity);
        if (names.size() > 1) names = names.subspan(1);
    }
    for (Entity* child : entity.Children()) Gather(*child, names, inactive, found);
}

std::optional<Vec2> ParsePoint(const std::string& word) {
    const std::vector<std::string> parts = engine::Split(word, ',');
    // Two parts around a single comma must both be numbers; otherwise Number throws instead of the
    // word being taken for a name.
    if (parts.size() != 2) return std::nullopt;
    return Vec2(Number(parts[0]), Number(parts[1]));
}

/// False for what belongs to another item that rests on this one.
bool IsOwnPart(const Entity& part, const Entity& whole) {
    const auto* body = part.GetComponentInParent<engine::Body>();
    // The nearest body above the part must be that of the whole or of something that holds it. For
    // a cup on a tray, the cup's collider leads to the cup's body, which does not contain the
    // tray, so it is not the tray's.
    return part.IsWithin(whole) && (!body || whole.IsWithin(body->GetEntity()));
}

/// Around the object's own touchable colliders, or else its other colliders, or else its pictures.
engine::Rect ExtentOf(Entity& entity) {
    if (const std::optional<engine::Rect> rect = InterfaceExtent(entity)) return *rect;
    std::optional<engine::Rect> touchable, colliders, pictures;
    const auto include = [](std::optional<engine::Rect>& all, const engine::Rect& one) {
        // The first rectangle starts the union by itself; beginning with an empty one would drag
        // the origin in.
        all = all.value_or(one).Including(one);
    };
    for (const auto* collider : entity.GetComponentsInChildren<engine::Collider>()) {
        if (!collider->IsEnabled() || !IsOwnPart(collider->GetEntity(), entity)) continue;
        include(collider->GetComponent<engine::PointerHandler>() ? touchable : colliders, collider->Bounds());
    }
    for (const auto* renderer : entity.GetComponentsInChildren<engine::Renderer>()) {
        if (renderer->IsEnabled() && IsOwnPart(renderer->GetEntity(), entity)) include(pictures, renderer->Bounds());
    }
    // With nothing to measure, the extent is an empty rectangle at the object's position, and
    // every probe falls on that point.
    return touchable.value_or(colliders.value_or(pictures.value_or(engine::Rect::Around(entity.Position(), {}))));
}

}  // namespace

float Number(const std::string& word) {
    if (const std::optional<float> number = engine::ParseFloat(word)) return *number;
    throw ScriptError(fmt::format("'{}' is not a number", word));
}

bool Target::IsOnScreen() const { return viewport || (entity && IsOnOverlay(*entity)); }

Vec2 Target::WorldPoint() const {
    // WorldPoint and ScreenPoint each convert from the other, and IsOnScreen decides which holds
    // the original. Both must ask the same question, or they would call each other without end.
    if (IsOnScreen()) return MainCamera().ScreenToWorld(ScreenPoint());
    return entity ? Vec2(entity->Position()) + offset : offset;
}

Vec2 Target::ScreenPoint() const {
    // Shares of the screen become pixels: 0.5,0.5 on 1280x720 is 640,360.
    if (viewport) return *viewport * Vec2(engine::Application::ScreenSize());
    return IsOnScreen() ? Vec2(entity->Position()) + offset : MainCamera().WorldToScreen(WorldPoint());
}

void ScrollTowards(const Target& target, float maxStep) {
    if (target.IsOnScreen() || (target.entity && MovesWithCamera(*target.entity))) return;
    const engine::Rect view = MainCamera().ViewBounds();
    const float x = target.WorldPoint().x, reach = view.Size().x * kCalmHalfWidth;
    // Moves the view no further than needed. With a view 20 wide centred on 0 the reach is 5, so a
    // target at 12 gives 7, which leaves it a quarter of the width from the middle.
    const float wanted = engine::Clamp(view.Center().x, x - reach, x + reach);
    if (wanted != view.Center().x) ScrollCameraTo(engine::MoveTowards(view.Center().x, wanted, maxStep));
}

/// The names of a path; a name that holds a slash writes it as "\/".
std::vector<std::string> NamesOf(std::string_view path) {
    std::vector<std::string> names(1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // A backslash before anything but a slash is an ordinary character.
        if (path[i] == '\\' && i + 1 < path.size() && path[i + 1] == '/') {
            names.back() += path[++i];
        } else if (path[i] == '/') {
            names.emplace_back();
        } else {
            names.back() += path[i];
        }
    }
    return names;
}

std::vector<Entity*> Targets::FindAll(const std::string& path, engine::Inactive inactive) const {
    const std::vector<std::string> names = NamesOf(path);
    std::vector<Entity*> found;
    if (const auto alias = aliases.find(names.front()); alias != aliases.end()) {
        // An alias hides scene objects of the same name, even when its own object is gone: nothing
        // is found then, with no search of the scene.
        if (!alias->second || (!alias->second->IsActive() && inactive == engine::Inactive::Skip)) return {};
        if (names.size() == 1) return {alias->second};
        // Starts at the children, so that the aliased object cannot match the next name itself.
        for (Entity* child : alias->second->Children()) Gather(*child, std::span(names).subspan(1), inactive, found);
        return found;
    }
    for (Entity* root : engine::Scenes::AllRoots(inactive)) Gather(*root, names, inactive, found);
    return found;
}

Entity* Targets::Find(const std::string& word) const {
    const std::size_t hash = word.find('#');
    const bool last = hash != word.npos && word.substr(hash + 1) == "last";
    // Scripts count from one, so `door#2` is index 1, and no number means the first.
    const auto index = static_cast<std::size_t>(hash == word.npos || last ? 0 : Number(word.substr(hash + 1)) - 1);
    std::vector<Entity*> found = FindAll(word.substr(0, hash), engine::Inactive::Include);
    // Active matches come first and both groups keep their order, so inactive ones are reached
    // only after all the active ones.
    const auto inactive = std::ranges::stable_partition(found, &Entity::IsActive);
    if (last) {
        const auto active = static_cast<std::size_t>(inactive.begin() - found.begin());
        // The last active match, or the last of all if none is active: two active among five gives
        // index 1, none gives index 4.
        return found.empty() ? nullptr : found[(active > 0 ? active : found.size()) - 1];
    }
    return index < found.size() ? found[index] : nullptr;
}

Entity& Targets::Get(const std::string& word) const {
    if (Entity* entity = Find(word)) return *entity;
    throw ScriptError(fmt::format("there is no object '{}' in {}", word, engine::Scenes::Active().Name()));
}

Target Targets::Place(const std::string& word) const {
    const std::size_t at = word.find('@');
    // Without an "@" the position is npos, and adding one wraps it to zero, so the whole word is
    // parsed.
    const std::optional<Vec2> point = ParsePoint(word.substr(at + 1));
    // Thus `3,4` is a point in the world, `@0.5,0.5` the middle of the screen, and `door@1,0` one
    // unit to the right of the door's position.
    if (point && at == word.npos) return {.offset = *point};
    if (point && at == 0) return {.viewport = point};
    Entity& entity = Get(word.substr(0, at));
    return {&entity, point ? *point : ExtentOf(entity).Center() - Vec2(entity.Position())};
}

Target Targets::PlaceToPress(const std::string& word) const {
    const Target middle = Place(word);
    // Comes before the probing, because the screen points and what lies under them depend on where
    // the camera stands.
    ScrollTowards(middle);
    // Bare points and words with an "@" say exactly where to press, so they are not probed.
    if (!middle.entity || engine::Contains(word, "@")) return middle;
    Entity& entity = *middle.entity;
    if (!entity.IsActive()) throw ScriptError(fmt::format("'{}' is inactive", entity.Path()));

    std::vector<Vec2> probes;
    for (int i = 0; i < kProbesPerSide * kProbesPerSide; ++i) {
        // Offsets as shares of the extent, from about -0.46 to 0.46, each in the middle of its
        // cell and so never on the very edge.
        probes.push_back((Vec2(i % kProbesPerSide, i / kProbesPerSide) + 0.5f) / float{kProbesPerSide} - 0.5f);
    }
    // The spot nearest the middle wins; the stable sort keeps equally distant ones in a fixed
    // order, so a run can be repeated.
    std::ranges::stable_sort(probes, {}, [](Vec2 probe) { return glm::length(probe); });
    const Vec2 size = ExtentOf(entity).Size();
    const engine::Rect screen{{}, engine::Application::ScreenSize()};
    for (const Vec2& probe : probes) {
        const Target candidate{&entity, middle.offset + probe * size};
        const Entity* hit = engine::Input::Pick(candidate.ScreenPoint());
        // The press must land on the screen and on a part of this object, not on something in
        // front of it or resting on it.
        if (hit && screen.Contains(candidate.ScreenPoint()) && IsOwnPart(*hit, entity)) return candidate;
    }
    const Entity* cover = engine::Input::Pick(middle.ScreenPoint());
    throw ScriptError(
        fmt::format("no press reaches '{}'; at its middle is '{}'", entity.Path(), cover ? cover->Path() : "nothing"));
}

}  // namespace rozized::drive
