/*
 * Implements the entity tree: shared names, parent and scene links, cached world transforms and
 * component lookup. Entities and components are owned by Lifecycle, while the lists here hold
 * plain pointers. A structural change goes through Unlink and Link, then tells components through
 * NotifyHierarchyChanged, and where activity may differ calls Lifecycle::RefreshActive. Transform
 * setters mark the subtree stale, and WorldMatrix rebuilds on the next read.
 */
#include "platform/scene/entity.h"

#include <deque>
#include <unordered_set>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"

namespace engine {
namespace {

// Divides axis by axis and takes the axis from whereZero where the divisor is nearly 0: (6, 5, 4)
// by (2, 0, 1) with whereZero (0, 0, 0) gives (3, 0, 4).
Vec3 SafeDivide(Vec3 value, Vec3 by, Vec3 whereZero) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(by[axis]) > 1e-12f ? value[axis] / by[axis] : whereZero[axis];
    }
    return value;
}

/// The rotation as it looks in a mirror that negates the axes whose sign is -1.
Quat Mirrored(Quat q, Vec3 signs) {
    // Each component takes the signs of the other two axes. With signs (-1, 1, 1), x stays and y
    // and z are negated; with three negative signs nothing changes.
    return {q.w, q.x * signs.y * signs.z, q.y * signs.x * signs.z, q.z * signs.x * signs.y};
}

// The transparent hash lets the set be searched by a string_view without building a string first.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

struct NameEntry {
    std::string text;
    std::uint32_t users = 0;
};

/// Entries keep their place as the table grows, so a name that has been read stays valid while its entity keeps it.
struct NameTable {
    // Entry 0 exists from the start as the empty name; it is neither counted nor released.
    std::deque<NameEntry> entries{1};
    std::vector<std::uint32_t> unused;
};

NameTable& Names() {
    [[clang::no_destroy]] static NameTable table;
    return table;
}

}  // namespace

EntityName::EntityName(const EntityName& other) : entry(other.entry) {
    if (entry != 0) ++Names().entries[entry].users;
}

EntityName& EntityName::operator=(const EntityName& other) {
    // Counted up before the release, so that assigning a name to itself goes from 1 user to 2 and
    // back to 1, and the entry is not freed in between.
    if (other.entry != 0) ++Names().entries[other.entry].users;
    Release();
    entry = other.entry;
    return *this;
}

// New text gets an entry of its own even if an equal one exists; sharing comes from copying an
// EntityName. The text is taken by value, so it outlives the release of the old entry.
EntityName& EntityName::operator=(std::string text) {
    Release();
    if (text.empty()) return *this;
    NameTable& table = Names();
    if (table.unused.empty()) {
        entry = static_cast<std::uint32_t>(table.entries.size());
        table.entries.emplace_back();
    } else {
        entry = table.unused.back();
        table.unused.pop_back();
    }
    table.entries[entry] = {std::move(text), 1};
    return *this;
}

EntityName::~EntityName() { Release(); }

const std::string& EntityName::operator*() const { return Names().entries[entry].text; }

void EntityName::Release() {
    if (entry == 0) return;
    NameTable& table = Names();
    const std::uint32_t released = std::exchange(entry, 0);
    NameEntry& shared = table.entries[released];
    if (--shared.users > 0) return;
    shared.text = std::string();
    table.unused.push_back(released);
}

SharedText& SharedText::operator=(std::string_view value) {
    if (value == *text) return *this;
    if (value.empty()) {
        text = &empty;
        return *this;
    }
    // Nodes keep their place, so what was handed out stays valid as the set grows.
    [[clang::no_destroy]] static std::unordered_set<std::string, TextHash, std::equal_to<>> values;
    auto found = values.find(value);
    if (found == values.end()) found = values.emplace(value).first;
    text = &*found;
    return *this;
}

Entity::Entity() = default;
Entity::~Entity() = default;

Entity& Entity::Create(std::string name, Entity* parent) {
    Entity& entity = Detached(std::move(name));
    entity.Link(parent, &Scenes::Active());
    // Comes after Link, since whether an entity is active depends on its parent and scene.
    Lifecycle::RefreshActive(entity);
    return entity;
}

Entity& Entity::Detached(std::string name) {
    auto owned = std::make_unique<Entity>();
    Entity& entity = *owned;
    Lifecycle::Adopt(std::move(owned));
    entity.name = std::move(name);
    return entity;
}

// A parent with an empty name ends the path, so neither it nor anything above it appears.
std::string Entity::Path() const { return parent && !parent->Name().empty() ? parent->Path() + "/" + Name() : Name(); }

void Entity::SetLayer(int newLayer) {
    if (std::exchange(layer, newLayer) != newLayer) NotifyHierarchyChanged();
}

void Entity::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) Lifecycle::RefreshActive(*this);
}

Entity& Entity::Root() { return parent ? parent->Root() : *this; }

// Null for an entity with neither parent nor scene, such as the root of a template; callers must
// check.
std::vector<Entity*>* Entity::Siblings() const { return parent ? &parent->children : scene ? &scene->roots : nullptr; }

void Entity::Unlink() {
    if (std::vector<Entity*>* siblings = Siblings()) {
        const auto place = std::find(siblings->rbegin(), siblings->rend(), this);
        // A reverse iterator's base is one past its element, hence the next: for B in [A, B, C]
        // this erases index 1.
        if (place != siblings->rend()) siblings->erase(std::next(place).base());
    }
    parent = nullptr;
}

void Entity::Link(Entity* newParent, Scene* newScene) {
    parent = newParent;
    MoveToScene(parent ? parent->scene : newScene);
    // Siblings reads both parent and scene, so both must be set before this.
    if (std::vector<Entity*>* siblings = Siblings()) siblings->push_back(this);
    MarkWorldStale();
}

void Entity::MoveToScene(Scene* newScene) {
    // Children share their parent's scene, so when nothing changes here the walk can end.
    if (std::exchange(scene, newScene) == newScene) return;
    for (Entity* child : children) child->MoveToScene(newScene);
}

void Entity::SetParent(Entity* newParent, Keep keep) {
    if (newParent == parent || destroying) return;
    if (newParent && !newParent->IsAlive()) throw MissingReference();
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
    // The world pose must be read before Unlink, as afterwards the same local values mean another
    // pose.
    const Vec3 position = Position(), scale = LossyScale();
    const Quat rotation = Rotation();
    Unlink();
    // Unlink leaves the scene alone, so a null parent leads to the top of the same scene.
    Link(newParent, scene);
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 ownScale = localScale;
        // With a local scale of 1, LossyScale reads what the new parents contribute. A wanted 6
        // under a parent scale of 2 then gives 3. An axis on which they contribute 0 keeps its old
        // local scale. The rotation has to be set by now, because LossyScale depends on it.
        SetLocalScale(Vec3(1));
        SetLocalScale(SafeDivide(scale, LossyScale(), ownScale));
    }
    NotifyHierarchyChanged();
    Lifecycle::RefreshActive(*this);
}

Entity* Entity::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Entity* child : children) {
        if (child->Name() != path.substr(0, slash)) continue;
        // Siblings may share a name: for `Arm/Hand`, an Arm without a Hand is passed over and the
        // next Arm is tried.
        if (Entity* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Entity::IsWithin(const Entity& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Entity::SiblingIndex() const {
    const std::vector<Entity*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Entity::SetSiblingIndex(int index) {
    std::vector<Entity*>* siblings = Siblings();
    if (!siblings || destroying) return;
    std::erase(*siblings, this);
    // The index counts in the list without this entity: moving A in [A, B, C] to 5 clamps to 2 and
    // gives [B, C, A].
    siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), this);
    NotifyHierarchyChanged();
}

void Entity::NotifyHierarchyChanged() {
    // Loops by index and reads the size again each time, since a hook may add components or
    // children and so move the storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        if (component->life.created) Guard(component, [&] { component->OnHierarchyChanged(); });
    }
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->NotifyHierarchyChanged();
}

void Entity::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkWorldStale();
}

void Entity::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkWorldStale();
}

void Entity::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkWorldStale();
}

void Entity::MarkWorldStale() {
    // Whatever is below a stale entity is stale too, and has been told.
    if (std::exchange(worldStale, true)) return;
    for (Entity* child : children) child->MarkWorldStale();
    for (Component* component : components) {
        if (component->life.created) component->OnTransformChanged();
    }
}

void Entity::RefreshWorld() const {
    world = localRotation.w == 1 && localRotation.z == 0 && localRotation.y == 0 && localRotation.x == 0
                ? Mat4(1)
                : glm::mat4_cast(localRotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) world[axis] *= localScale[axis];
    world[3] = Vec4(localPosition, 1);
    // Reading the parent's matrix refreshes the parent first, so a fresh entity does not sit below
    // a stale one. The early return in MarkWorldStale relies on this.
    if (parent) world = parent->WorldMatrix() * world;
    worldStale = false;
}

Vec3 Entity::MirrorSigns() const {
    const Vec3 own(Sign(localScale.x), Sign(localScale.y), Sign(localScale.z));
    return parent ? parent->MirrorSigns() * own : own;
}

Quat Entity::Rotation() const {
    return parent ? parent->Rotation() * Mirrored(localRotation, parent->MirrorSigns()) : localRotation;
}

void Entity::SetRotation(Quat rotation) {
    // Undoes Rotation: takes off the parent's rotation, then mirrors again, as mirroring twice
    // with the same signs cancels out.
    if (parent) rotation = Mirrored(glm::conjugate(parent->Rotation()) * rotation, parent->MirrorSigns());
    SetLocalRotation(glm::normalize(rotation));
}

Vec3 Entity::LossyScale() const {
    const Mat4& matrix = WorldMatrix();
    if (!parent) return localScale;
    // Column lengths are never negative, so the signs are put back from the chain of local scales.
    return MirrorSigns() * Vec3(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
}

void Entity::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// Undoes the transforms from the top down, and within each one position, rotation, then scale.
// With position (1, 0, 0), scale 2 and no rotation, (5, 0, 0) becomes (2, 0, 0).
Vec3 Entity::InverseTransformPoint(Vec3 point) const {
    if (parent) point = parent->InverseTransformPoint(point);
    return SafeDivide(glm::conjugate(localRotation) * (point - localPosition), localScale, Vec3(0));
}

Component& Entity::Attach(const TypeInfo& type) {
    if (!type.create || !type.isComponent) throw std::logic_error(type.name + " cannot be added as a component");
    std::unique_ptr<Object> owned = type.create();
    // The cast relies on the isComponent check above.
    auto& component = static_cast<Component&>(*owned);
    Lifecycle::Adopt(std::move(owned));
    component.hostEntity = this;
    component.hostType = &type;
    components.push_back(&component);
    return component;
}

Component& Entity::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    // Hooks may run here, so the component must already have its host and type and be in the list.
    Lifecycle::Refresh(component);
    return component;
}

// Returns true as soon as a visitor does. The starting entity's own active state is not looked at,
// and going up ignores `inactive`. Going down, a skipped child hides its whole subtree.
bool Entity::Visit(Search search, Inactive inactive, bool (*visit)(Object&, void*), void* context) const {
    for (Component* component : components) {
        if (visit(*component, context)) return true;
    }
    if (search == Search::Up) return parent && parent->Visit(search, inactive, visit, context);
    return search == Search::Down && std::ranges::any_of(children, [&](const Entity* child) {
               return (child->activeSelf || inactive == Inactive::Include) &&
                      child->Visit(search, inactive, visit, context);
           });
}

void Destroy(Entity& entity) { Lifecycle::Schedule(entity); }

void DestroyAfter(Entity& entity, float seconds) {
    CallLater(entity, seconds, [&entity] { Destroy(entity); });
}

void DestroyNow(Entity& entity) { Lifecycle::DestroyBatch({&entity}); }

void DestroyComponent(Component& component) { Lifecycle::Schedule(component); }

}  // namespace engine
