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
    collider.serial = 0;
    if (collider.contacts.empty()) return;
    while (!collider.contacts.empty()) EndContact(collider, *collider.contacts.front());
    DeliverNews();
}

void Physics::Sync() {
    b2DynamicTree& tree = State().tree;
    for (Collider* collider : State().unsynced) {
        if (!collider) continue;
        collider->awaitsSync = false;
        if (!collider->IsActiveAndEnabled()) continue;
        collider->bounds = collider->Bounds();
        if (!HasArea(collider->bounds)) {
            if (collider->proxy >= 0) tree.DestroyProxy(std::exchange(collider->proxy, -1));
            continue;
        }
        if (collider->proxy < 0) {
            collider->proxy = tree.CreateProxy(ToBox(collider->bounds), collider);
        } else {
            tree.MoveProxy(collider->proxy, ToBox(collider->bounds), {0, 0});
        }
        LearnSurroundings(*collider);
        std::vector<ProxyNote>& notes = State().notes;
        if (notes.size() <= std::size_t(collider->proxy)) notes.resize(2 * collider->proxy + 1);
        notes[collider->proxy] = {collider->bounds, collider->hasListener, IsKinematic(*collider)};
    }
    State().unsynced.clear();
}

bool Physics::IsKinematic(const Collider& collider) { return collider.body && collider.body->IsKinematic(); }

std::vector<Collider*> Physics::MayContact(Collider& collider) {
    struct Gatherer {
        bool QueryCallback(int proxy) {
            const ProxyNote& note = State().notes[proxy];
            if (!note.bounds.Intersects(collider.bounds) || !(listens || note.hasListener)) return true;
            auto* other = static_cast<Collider*>(State().tree.GetUserData(proxy));
            if (kinematic || note.kinematic || collider.IsTouching(*other)) found.push_back(other);
            return true;
        }

        Collider& collider;
        bool listens, kinematic;
        std::vector<Collider*> found = {};
    } gatherer{collider, collider.hasListener, IsKinematic(collider)};
    Sync();
    if (collider.proxy < 0) return {};
    State().tree.Query(&gatherer, ToBox(collider.bounds));
    std::ranges::sort(gatherer.found, {}, [](const Collider* c) { return std::pair(c->Position().z, c->serial); });
    return std::move(gatherer.found);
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
