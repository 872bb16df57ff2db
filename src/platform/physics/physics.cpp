#include "platform/physics/physics.h"

#include <algorithm>
#include <array>
#include <deque>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/physics/box_tree.h"
#include "platform/scene/prefetch.h"

namespace engine {
namespace {

/// A collider whose contacts are out of date, and what the sync learnt of it while it was at hand: whether its contacts
/// were none, and the proxy it was placed by. One that is not kinematic, in no contact and under no kinematic collider
/// has no contact to begin, and the step passes over it without a read of the collider itself: in a crowd that has
/// just come, the caches hold none of them any longer.
struct Stepping {
    Ref<Collider> collider;
    int proxy = -1;
    bool contactless = false;
};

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

/// A collider on its way into the trees, with what placing it needs: placing a crowd in the order of the curve then
/// reads this list rather than each collider, wherever it lies in memory.
struct Placing {
    Collider* collider;
    Rect bounds;
    int proxy, kinematicProxy;
    bool kinematic, hasListener;
    /// Its entry among those to step, or -1, and whether it had no contacts then.
    int stepping = -1;
    bool contactless = false;
    /// Whether the collider, new to the trees, holds its place in the list as its proxy already: the one it gets when
    /// the trees are built anew, which is then written while the collider is at hand.
    bool numbered = false;
};

struct World {
    void Place(Placing& entry) {
        if (entry.proxy < 0) {
            entry.proxy = tree.Add(entry.bounds, entry.collider);
            ++proxies;
        } else {
            tree.Move(entry.proxy, entry.bounds);
        }
        if (entry.kinematic && entry.kinematicProxy >= 0) {
            kinematicTree.Move(entry.kinematicProxy, entry.bounds);
        } else if (entry.kinematic) {
            entry.kinematicProxy = kinematicTree.Add(entry.bounds, ProxyAsValue(entry.proxy));
        }
        if (notes.size() <= std::size_t(entry.proxy)) notes.resize(2 * entry.proxy + 1);
        notes[entry.proxy] = {entry.bounds, entry.hasListener, entry.kinematic};
    }
    void DestroyProxy(int proxy) {
        tree.Remove(proxy);
        --proxies;
    }
    void DestroyKinematicProxy(int proxy) { kinematicTree.Remove(proxy); }

    /// Both trees hold `placing` alone, the proxy of each entry its place in the list, joined in the order of
    /// `order`; `kinematicOrder` gives the places of the kinematic ones in that order.
    void Build(std::vector<Placing>& placing, std::span<const std::uint32_t> order,
               std::span<const std::uint32_t> kinematicOrder) {
        std::vector<BoxTree::Entry> all, kinematic;
        all.reserve(placing.size());
        notes.assign(placing.size(), {});
        for (std::size_t proxy = 0; proxy < placing.size(); ++proxy) {
            Placing& entry = placing[proxy];
            all.push_back({entry.bounds, entry.collider});
            entry.proxy = static_cast<int>(proxy);
            entry.kinematicProxy = -1;
            notes[proxy] = {entry.bounds, entry.hasListener, entry.kinematic};
        }
        for (const std::uint32_t at : kinematicOrder) {
            Placing& entry = placing[at];
            entry.kinematicProxy = static_cast<int>(kinematic.size());
            kinematic.push_back({entry.bounds, ProxyAsValue(entry.proxy)});
        }
        tree.Build(all, order);
        kinematicTree.Build(kinematic);
        proxies = placing.size();
    }

    /// The proxies in the tree that are not in `placing`.
    std::vector<int> ProxiesBesides(const std::vector<Placing>& placing) {
        std::vector<bool> placed(notes.size());
        for (const Placing& entry : placing) {
            if (entry.proxy >= 0) placed[entry.proxy] = true;
        }
        std::vector<int> found;
        constexpr float kEverywhere = 1e30f;
        tree.Query({Vec2(-kEverywhere), Vec2(kEverywhere)}, [&](int proxy) {
            if (!placed[proxy]) found.push_back(proxy);
            return true;
        });
        return found;
    }

    /// Whether the collider has no contact to begin or end, as its sync found it: not kinematic, in no contact and
    /// under no kinematic collider. Its step would find nothing.
    bool Rests(const Stepping& entry) const {
        if (entry.proxy < 0 || !entry.contactless || notes[entry.proxy].kinematic) return false;
        bool under = false;
        kinematicTree.Query(notes[entry.proxy].bounds, [&](int) { return !(under = true); });
        return !under;
    }

    /// The collider's entry among those to step, when `at` is where it lies.
    Stepping* Entry(std::uint32_t at, const Collider& collider) {
        return at < unstepped.size() && unstepped[at].collider == &collider ? &unstepped[at] : nullptr;
    }

    static void* ProxyAsValue(int proxy) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(proxy)); }
    static int ValueAsProxy(void* value) { return static_cast<int>(reinterpret_cast<std::intptr_t>(value)); }

    BoxTree tree;
    /// The number of proxies in `tree`.
    std::size_t proxies = 0;
    std::vector<ProxyNote> notes;
    /// The colliders whose bodies are kinematic, again, under the number of their proxy in `tree`: those are all
    /// that a collider at rest and out of contact can begin one with, and in a room there are few of them.
    BoxTree kinematicTree;
    std::uint64_t lastSerial = 0;
    /// Colliders whose place in the tree is out of date, and those whose contacts are.
    std::vector<Ref<Collider>> unsynced;
    std::vector<Stepping> unstepped;
    std::deque<ContactNews> news;
};

World& State() {
    [[clang::no_destroy]] static World world;
    return world;
}

/// False for a shape that is scaled to nothing, or has been sent to infinity.
bool HasArea(const Rect& bounds) {
    const float area = bounds.Size().x * bounds.Size().y;
    return area > 0 && std::isfinite(area);
}

/// What of a collider to ask for ahead of a pass: all of a box, whose size lies past the first four lines that a
/// collider takes, and no less than any other shape keeps within itself.
constexpr std::size_t kColliderBytes = std::max({sizeof(BoxCollider), sizeof(CircleCollider), sizeof(PolygonCollider)});

/// The bits that a place along the curve takes for each axis: a grid of two thousand cells a side tells the colliders
/// of any room apart, and its places are sorted in two passes.
constexpr int kCurveBits = 11;

/// The place of a point of `extent` along a curve that fills it, visiting each quarter before the next.
std::uint32_t CurveIndex(Vec2 point, const Rect& extent) {
    const Vec2 size = glm::max(extent.Size(), Vec2(1e-6f));
    const Vec2 scaled = glm::clamp((point - extent.min) / size, Vec2(0), Vec2(1)) * float((1 << kCurveBits) - 1);
    const auto spread = [](std::uint32_t value) {
        value = (value | (value << 8)) & 0x00FF00FF;
        value = (value | (value << 4)) & 0x0F0F0F0F;
        value = (value | (value << 2)) & 0x33333333;
        return (value | (value << 1)) & 0x55555555;
    };
    return spread(static_cast<std::uint32_t>(scaled.x)) | spread(static_cast<std::uint32_t>(scaled.y)) << 1;
}

/// Sorts the pairs by their first, a place along the curve, keeping the order of those that are equal: a pass for each
/// half of the key, where a comparison sort of a crowd costs more for each the larger it is.
void SortByKey(std::vector<std::pair<std::uint32_t, std::uint32_t>>& keyed) {
    constexpr int kDigitBits = kCurveBits;
    constexpr std::uint32_t kDigits = 1u << kDigitBits;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sorted(keyed.size());
    for (int shift = 0; shift < 2 * kCurveBits; shift += kDigitBits) {
        std::array<std::uint32_t, kDigits> place{};
        for (const auto& entry : keyed) ++place[(entry.first >> shift) % kDigits];
        if (keyed.empty() || place[(keyed.front().first >> shift) % kDigits] == keyed.size()) continue;
        std::uint32_t before = 0;
        for (std::uint32_t& count : place) before += std::exchange(count, before);
        for (const auto& entry : keyed) sorted[place[(entry.first >> shift) % kDigits]++] = entry;
        keyed.swap(sorted);
    }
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
    if (!State().Entry(collider.stepEntry, collider)) {
        collider.stepEntry = static_cast<std::uint32_t>(State().unstepped.size());
        State().unstepped.push_back({&collider});
    }
}

void Physics::Remove(Collider& collider) {
    if (collider.proxy >= 0) State().DestroyProxy(std::exchange(collider.proxy, -1));
    if (collider.kinematicProxy >= 0) State().DestroyKinematicProxy(std::exchange(collider.kinematicProxy, -1));
    collider.serial = 0;
    if (Stepping* entry = State().Entry(collider.stepEntry, collider)) entry->proxy = -1;
    if (collider.contacts.empty()) return;
    while (!collider.contacts.empty()) EndContact(collider, *collider.contacts.front());
    DeliverNews();
}

void Physics::Sync() {
    World& world = State();
    // Each query and each contact of a step asks first.
    if (world.unsynced.empty()) return;
    std::vector<Placing> placing;
    placing.reserve(world.unsynced.size());
    std::size_t arriving = 0;
    Rect extent{Vec2(INFINITY), Vec2(-INFINITY)};
    std::vector<Ref<Collider>> unsynced = std::exchange(world.unsynced, {});
    // A collider's first sync reads its entity, the entity's components and the world of its parent, one after the
    // other: each is asked for once what leads to it has come.
    const auto ahead = [&](std::size_t at) -> const Collider* {
        return at < unsynced.size() ? unsynced[at].Get() : nullptr;
    };
    for (std::size_t at = 0; at < unsynced.size(); ++at) {
        // The world matrix lies at the end of the entity.
        if (const Collider* next = ahead(at + 2 * kFetchedAhead)) PrefetchBytes(next, kColliderBytes);
        if (const Collider* next = ahead(at + kFetchedAhead)) PrefetchWhole(next->GetEntity());
        if (const Collider* next = ahead(at + kFetchedAhead / 2)) {
            const Entity& entity = next->GetEntity();
            __builtin_prefetch(entity.Components().data());
            if (const Entity* parent = entity.Parent()) PrefetchWhole(*parent);
        }
        if (const Collider* next = ahead(at + kFetchedAhead / 4)) {
            const Entity& entity = next->GetEntity();
            for (const Component* component : entity.Components()) __builtin_prefetch(component);
            if (const Entity* parent = entity.Parent()) __builtin_prefetch(parent->Components().data());
        }
        Collider* collider = unsynced[at];
        if (!collider) continue;
        collider->awaitsSync = false;
        Stepping* stepping = world.Entry(collider->stepEntry, *collider);
        if (stepping) stepping->proxy = -1;
        if (!collider->IsActiveAndEnabled()) continue;
        collider->bounds = collider->Bounds();
        LearnSurroundings(*collider);
        const bool kinematic = IsKinematic(*collider);
        if (!HasArea(collider->bounds) || !kinematic) {
            if (collider->kinematicProxy >= 0) world.DestroyKinematicProxy(std::exchange(collider->kinematicProxy, -1));
        }
        if (!HasArea(collider->bounds)) {
            if (collider->proxy >= 0) world.DestroyProxy(std::exchange(collider->proxy, -1));
            continue;
        }
        const bool arrives = collider->proxy < 0;
        placing.push_back({collider, collider->bounds, collider->proxy, collider->kinematicProxy, kinematic,
                           collider->hasListener, stepping ? static_cast<int>(collider->stepEntry) : -1,
                           collider->contacts.empty(), arrives});
        // Told while it is at hand, as what it will be if the trees are built anew; otherwise it is told again below.
        if (arrives) collider->proxy = static_cast<int>(placing.size() - 1);
        arriving += arrives;
        extent = extent.Including(collider->bounds);
    }
    // The list keeps its memory for the next crowd.
    if (world.unsynced.empty()) {
        unsynced.clear();
        std::swap(world.unsynced, unsynced);
    }
    // A crowd that comes at once joins the trees from one side to the other, along a curve that keeps neighbours
    // together: each one then finds the part of the tree where it goes still at hand.
    constexpr std::size_t kCrowd = 64;
    bool rebuild = false;
    if (placing.size() >= kCrowd) {
        // A crowd as large as what the trees hold already builds them anew, with all the rest, in one pass: after
        // thousands of colliders have come and gone, the nodes of a tree that has been kept lie all over its memory,
        // and seeking a place for each newcomer costs more the larger the tree. Each collider is placed again at most
        // as often as a crowd larger than the tree comes, so this costs no more than placing the crowd.
        rebuild = arriving >= kCrowd && arriving >= world.proxies - (placing.size() - arriving);
        if (rebuild) {
            for (const int proxy : world.ProxiesBesides(placing)) {
                auto* other = static_cast<Collider*>(world.tree.Value(proxy));
                const ProxyNote& note = world.notes[proxy];
                placing.push_back({other, note.bounds, proxy, other->kinematicProxy, note.kinematic, note.hasListener});
                extent = extent.Including(note.bounds);
            }
        }
        std::vector<std::pair<std::uint32_t, std::uint32_t>> keyed, kinematicKeyed;
        keyed.reserve(placing.size());
        for (std::uint32_t at = 0; at < placing.size(); ++at) {
            keyed.emplace_back(CurveIndex(placing[at].bounds.Center(), extent), at);
            if (placing[at].kinematic) kinematicKeyed.push_back(keyed.back());
        }
        SortByKey(keyed);
        SortByKey(kinematicKeyed);
        const auto places = [](const auto& sorted) {
            std::vector<std::uint32_t> order(sorted.size());
            std::ranges::transform(sorted, order.begin(), [](const auto& entry) { return entry.second; });
            return order;
        };
        const std::vector<std::uint32_t> order = places(keyed);
        if (rebuild) {
            world.Build(placing, order, places(kinematicKeyed));
        } else {
            for (std::size_t at = 0; at < order.size(); ++at) {
                if (at + kFetchedAhead < order.size()) __builtin_prefetch(&placing[order[at + kFetchedAhead]]);
                world.Place(placing[order[at]]);
            }
        }
    } else {
        for (Placing& entry : placing) world.Place(entry);
    }
    // New trees number every proxy anew.
    if (rebuild) {
        for (Stepping& entry : world.unstepped) entry.proxy = -1;
    }
    // A crowd that built the trees anew is mostly newcomers, which took their proxies as they were read.
    const auto unwritten = [&](const Placing& entry) {
        return !rebuild || !entry.numbered || entry.kinematicProxy >= 0;
    };
    for (std::size_t at = 0; at < placing.size(); ++at) {
        if (at + kFetchedAhead < placing.size() && unwritten(placing[at + kFetchedAhead])) {
            __builtin_prefetch(placing[at + kFetchedAhead].collider, 1);
        }
        const Placing& entry = placing[at];
        if (entry.stepping >= 0) {
            Stepping& stepping = world.unstepped[entry.stepping];
            stepping.proxy = entry.proxy;
            stepping.contactless = entry.contactless;
        }
        if (!unwritten(entry)) continue;
        entry.collider->proxy = entry.proxy;
        entry.collider->kinematicProxy = entry.kinematicProxy;
    }
}

bool Physics::IsKinematic(const Collider& collider) { return collider.body && collider.body->IsKinematic(); }

std::vector<Collider*> Physics::MayContact(Collider& collider) {
    Sync();
    if (collider.proxy < 0) return {};
    World& world = State();
    // Out of contact and at rest, it can only come into contact with something kinematic.
    const bool kinematic = IsKinematic(collider);
    const bool onlyKinematic = !kinematic && collider.contacts.empty();
    const bool listens = collider.hasListener;
    std::vector<Collider*> near;
    const auto gather = [&](int proxy) {
        const ProxyNote& note = world.notes[proxy];
        if (!note.bounds.Intersects(collider.bounds) || !(listens || note.hasListener)) return true;
        auto* other = static_cast<Collider*>(world.tree.Value(proxy));
        if (kinematic || note.kinematic || collider.IsTouching(*other)) near.push_back(other);
        return true;
    };
    if (onlyKinematic) {
        world.kinematicTree.Query(
            collider.bounds, [&](int found) { return gather(World::ValueAsProxy(world.kinematicTree.Value(found))); });
    } else {
        world.tree.Query(collider.bounds, gather);
    }
    std::ranges::sort(near, {}, [](const Collider* c) { return std::pair(c->Position().z, c->serial); });
    return near;
}

std::vector<Collider*> Physics::Near(const Rect& bounds, LayerMask layers) {
    Sync();
    std::vector<Collider*> found;
    State().tree.Query(bounds, [&](int proxy) {
        auto* collider = static_cast<Collider*>(State().tree.Value(proxy));
        if (layers.Contains(collider->GetEntity().Layer()) && collider->bounds.Intersects(bounds)) {
            found.push_back(collider);
        }
        return true;
    });
    std::ranges::sort(found, {}, [](const Collider* c) { return std::pair(c->Position().z, c->serial); });
    return found;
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
    World& world = State();
    std::vector<Stepping> unstepped = std::exchange(world.unstepped, {});
    std::vector<Ref<Collider>> due;
    for (const Stepping& entry : unstepped) {
        if (!world.Rests(entry)) due.push_back(entry.collider);
    }
    for (std::size_t at = 0; at < due.size(); ++at) {
        PrefetchAhead(due, at, [](const Collider& ahead) {
            if (const Body* body = ahead.body.Get()) Prefetch(*body, 1);
        });
        Collider* collider = due[at];
        if (collider && collider->IsActiveAndEnabled()) UpdateContacts(*collider);
    }
    if (world.unstepped.empty()) {
        unstepped.clear();
        std::swap(world.unstepped, unstepped);
    }
    DeliverNews();
}

}  // namespace engine
