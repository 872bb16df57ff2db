#include "platform/physics/physics.h"

#include <box2d/b2_dynamic_tree.h>

#include <deque>

#include "platform/core/application.h"
#include "platform/core/log.h"

namespace engine {
namespace {

struct ContactNews {
    Ref<Collider> to, about;
    bool begins;
};

/// What a contact query asks of each collider in the tree, kept by proxy, side by side: reading it costs far less
/// than fetching each collider, wherever it lies in memory, only to turn most of them down.
struct ProxyNote {
    Rect bounds;
    bool hasListener = false;
    /// Whether its body was kinematic when it was last placed. A body that turns kinematic places its colliders again,
    /// so this may only be true where it no longer holds, which the contact itself checks.
    bool kinematic = false;
};

struct World {
    b2DynamicTree tree;
    std::vector<ProxyNote> notes;
    /// The colliders whose bodies are kinematic, again, under the number of their proxy in `tree`: those are all
    /// that a collider at rest and out of contact can begin one with, and in a room there are few of them.
    b2DynamicTree kinematicTree;
    std::uint64_t lastSerial = 0;
    /// Colliders whose place in the tree is out of date, and those whose contacts are.
    std::vector<Ref<Collider>> unsynced, unstepped;
    std::deque<ContactNews> news;
};

World& State() {
    [[clang::no_destroy]] static World world;
    return world;
}

b2AABB ToBox(const Rect& rect) { return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}}; }

/// False for a shape that is scaled to nothing, or has been sent to infinity.
bool HasArea(const Rect& bounds) {
    const float area = bounds.Size().x * bounds.Size().y;
    return area > 0 && std::isfinite(area);
}

/// The place of a point of `extent` along a curve that fills it, visiting each quarter before the next.
std::uint32_t CurveIndex(Vec2 point, const Rect& extent) {
    const Vec2 size = glm::max(extent.Size(), Vec2(1e-6f));
    const Vec2 scaled = glm::clamp((point - extent.min) / size, Vec2(0), Vec2(1)) * 65535.0f;
    const auto spread = [](std::uint32_t value) {
        value = (value | (value << 8)) & 0x00FF00FF;
        value = (value | (value << 4)) & 0x0F0F0F0F;
        value = (value | (value << 2)) & 0x33333333;
        return (value | (value << 1)) & 0x55555555;
    };
    return spread(static_cast<std::uint32_t>(scaled.x)) | spread(static_cast<std::uint32_t>(scaled.y)) << 1;
}

void Announce(Collider& first, Collider& second, bool begins) {
    State().news.push_back({&first, &second, begins});
    State().news.push_back({&second, &first, begins});
}

/// A listener may cause more news, or deliver the rest of it itself; each piece still goes out once and in order.
void DeliverNews() {
    while (!State().news.empty()) {
        const ContactNews news = State().news.front();
        State().news.pop_front();
        if (!news.to) continue;
        for (ContactListener* listener : news.to->GetEntity().GetComponents<ContactListener>()) {
            if (!news.to || !news.about) break;
            const auto tell = news.begins ? &ContactListener::OnContactBegin : &ContactListener::OnContactEnd;
            Guard(news.to, [&] { (listener->*tell)(*news.about); });
        }
    }
}

const PhaseHook stepHook(Phase::FixedStep, Physics::Step);

}  // namespace

void Physics::NoteChange(Collider& collider) {
    if (collider.serial == 0) collider.serial = ++State().lastSerial;
    if (!std::exchange(collider.awaitsSync, true)) State().unsynced.emplace_back(&collider);
    if (!std::exchange(collider.awaitsStep, true)) State().unstepped.emplace_back(&collider);
}

void Physics::Remove(Collider& collider) {
    if (collider.proxy >= 0) State().tree.DestroyProxy(std::exchange(collider.proxy, -1));
    if (collider.kinematicProxy >= 0) State().kinematicTree.DestroyProxy(std::exchange(collider.kinematicProxy, -1));
    collider.serial = 0;
    if (collider.contacts.empty()) return;
    while (!collider.contacts.empty()) EndContact(collider, *collider.contacts.front());
    DeliverNews();
}

void Physics::Sync() {
    b2DynamicTree& tree = State().tree;
    b2DynamicTree& kinematicTree = State().kinematicTree;
    std::vector<Collider*> placed;
    Rect extent{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Collider* collider : std::exchange(State().unsynced, {})) {
        if (!collider) continue;
        collider->awaitsSync = false;
        if (!collider->IsActiveAndEnabled()) continue;
        collider->bounds = collider->Bounds();
        LearnSurroundings(*collider);
        if (!HasArea(collider->bounds) || !IsKinematic(*collider)) {
            if (collider->kinematicProxy >= 0) kinematicTree.DestroyProxy(std::exchange(collider->kinematicProxy, -1));
        }
        if (!HasArea(collider->bounds)) {
            if (collider->proxy >= 0) tree.DestroyProxy(std::exchange(collider->proxy, -1));
            continue;
        }
        placed.push_back(collider);
        extent = extent.Including(collider->bounds);
    }
    // A crowd that comes at once joins the trees from one side to the other, along a curve that keeps neighbours
    // together: each one then finds the part of the tree where it goes still at hand.
    constexpr std::size_t kCrowd = 64;
    if (placed.size() >= kCrowd) {
        std::vector<std::pair<std::uint32_t, Collider*>> keyed;
        keyed.reserve(placed.size());
        for (Collider* collider : placed) keyed.emplace_back(CurveIndex(collider->bounds.Center(), extent), collider);
        std::ranges::sort(keyed, {}, [](const auto& entry) { return entry.first; });
        std::ranges::transform(keyed, placed.begin(), [](const auto& entry) { return entry.second; });
    }
    for (Collider* collider : placed) {
        const bool kinematic = IsKinematic(*collider);
        if (collider->proxy < 0) {
            collider->proxy = tree.CreateProxy(ToBox(collider->bounds), collider);
        } else {
            tree.MoveProxy(collider->proxy, ToBox(collider->bounds), {0, 0});
        }
        if (kinematic && collider->kinematicProxy >= 0) {
            kinematicTree.MoveProxy(collider->kinematicProxy, ToBox(collider->bounds), {0, 0});
        } else if (kinematic) {
            void* proxy = reinterpret_cast<void*>(static_cast<std::intptr_t>(collider->proxy));
            collider->kinematicProxy = kinematicTree.CreateProxy(ToBox(collider->bounds), proxy);
        }
        std::vector<ProxyNote>& notes = State().notes;
        if (notes.size() <= std::size_t(collider->proxy)) notes.resize(2 * collider->proxy + 1);
        notes[collider->proxy] = {collider->bounds, collider->hasListener, kinematic};
    }
}

bool Physics::IsKinematic(const Collider& collider) { return collider.body && collider.body->IsKinematic(); }

std::vector<Collider*> Physics::MayContact(Collider& collider) {
    struct Gatherer {
        bool QueryCallback(int found) {
            const int proxy =
                onlyKinematic
                    ? static_cast<int>(reinterpret_cast<std::intptr_t>(world.kinematicTree.GetUserData(found)))
                    : found;
            const ProxyNote& note = world.notes[proxy];
            if (!note.bounds.Intersects(collider.bounds) || !(listens || note.hasListener)) return true;
            auto* other = static_cast<Collider*>(world.tree.GetUserData(proxy));
            if (kinematic || note.kinematic || collider.IsTouching(*other)) near.push_back(other);
            return true;
        }

        World& world;
        Collider& collider;
        bool listens, kinematic, onlyKinematic;
        std::vector<Collider*> near = {};
    };
    Sync();
    if (collider.proxy < 0) return {};
    // Out of contact and at rest, it can only come into contact with something kinematic.
    const bool kinematic = IsKinematic(collider);
    const bool onlyKinematic = !kinematic && collider.contacts.empty();
    Gatherer gatherer{State(), collider, collider.hasListener, kinematic, onlyKinematic};
    (onlyKinematic ? State().kinematicTree : State().tree).Query(&gatherer, ToBox(collider.bounds));
    std::ranges::sort(gatherer.near, {}, [](const Collider* c) { return std::pair(c->Position().z, c->serial); });
    return std::move(gatherer.near);
}

std::vector<Collider*> Physics::Near(const Rect& bounds, LayerMask layers) {
    struct Gatherer {
        bool QueryCallback(int proxy) {
            auto* collider = static_cast<Collider*>(State().tree.GetUserData(proxy));
            if (layers.Contains(collider->GetEntity().Layer()) && collider->bounds.Intersects(bounds)) {
                found.push_back(collider);
            }
            return true;
        }

        Rect bounds;
        LayerMask layers;
        std::vector<Collider*> found = {};
    } gatherer{bounds, layers};
    Sync();
    State().tree.Query(&gatherer, ToBox(bounds));
    std::ranges::sort(gatherer.found, {}, [](const Collider* c) { return std::pair(c->Position().z, c->serial); });
    return std::move(gatherer.found);
}

std::vector<Collider*> Physics::OverlapOutline(Outline outline, LayerMask layers) {
    std::vector<Collider*> found = Near(BoundsOf(outline), layers);
    std::erase_if(found, [&](const Collider* collider) { return !Overlap(collider->Corners(), outline); });
    return found;
}

std::vector<Collider*> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    return OverlapOutline({&point, 1}, layers);
}

std::vector<Collider*> Physics::OverlapBox(Vec2 center, Vec2 size, LayerMask layers) {
    return OverlapOutline(CornersOf(Rect::Around(center, size)), layers);
}

std::vector<Collider*> Physics::OverlapCollider(const Collider& collider, LayerMask layers) {
    std::vector<Collider*> found = OverlapOutline(collider.Corners(), layers);
    std::erase(found, &collider);
    return found;
}

void Physics::IgnorePair(Collider& first, Collider& second, bool ignore) {
    for (const auto& [one, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        std::erase_if(one->ignored, [&](const Ref<Collider>& entry) { return !entry || entry == other; });
        if (ignore) one->ignored.emplace_back(other);
    }
    first.ShapeChanged();
}

void Physics::LearnSurroundings(Collider& collider) {
    if (std::exchange(collider.knowsSurroundings, true)) return;
    collider.body = collider.GetEntity().GetComponentInParent<Body>();
    collider.hasListener = collider.GetComponent<ContactListener>() != nullptr;
}

bool Physics::MayTouch(const Collider& first, const Collider& second) {
    if (&first == &second || (!first.hasListener && !second.hasListener)) return false;
    if (first.body && first.body == second.body) return false;
    return std::ranges::none_of(first.ignored, [&](const Ref<Collider>& entry) { return entry == &second; });
}

void Physics::EndContact(Collider& first, Collider& second) {
    std::erase(first.contacts, &second);
    std::erase(second.contacts, &first);
    Announce(first, second, false);
}

void Physics::UpdateContacts(Collider& collider) {
    LearnSurroundings(collider);
    std::vector<Collider*> touching = MayContact(collider);
    std::erase_if(touching, [&](Collider* other) {
        LearnSurroundings(*other);
        const bool wanted = IsKinematic(collider) || IsKinematic(*other) || collider.IsTouching(*other);
        return !wanted || !MayTouch(collider, *other) || !Overlap(collider.Corners(), other->Corners());
    });
    for (Collider* former : std::vector(collider.contacts)) {
        if (std::ranges::find(touching, former) == touching.end()) EndContact(collider, *former);
    }
    for (Collider* other : touching) {
        if (collider.IsTouching(*other)) continue;
        collider.contacts.emplace_back(other);
        other->contacts.emplace_back(&collider);
        Announce(collider, *other, true);
    }
}

void Physics::Step() {
    Sync();
    for (Collider* collider : std::exchange(State().unstepped, {})) {
        if (!collider) continue;
        collider->awaitsStep = false;
        if (collider->IsActiveAndEnabled()) UpdateContacts(*collider);
    }
    DeliverNews();
}

}  // namespace engine
