/*
 * Builds entity trees from content descriptions, copies existing trees into the active scene, and
 * resolves the references written in content. Build works in passes over `pendings`: it makes all
 * entities and components, reads fields, wires fields not given, calls OnWire, and then validates.
 * A reference can thus reach any part of the tree, wherever it is described. Trees stay detached
 * and inactive until they are linked to a scene and passed to Lifecycle::RefreshActive. Copy has
 * two passes for the same reason, with a CopyMap from old objects to new.
 */
#include "platform/scene/scene_builder.h"

#include <fmt/format.h>

#include <unordered_map>

#include "platform/assets/assets.h"
#include "platform/assets/content.h"
#include "platform/core/log.h"
#include "platform/scene/lifecycle.h"

namespace engine {
namespace {

// A place in content that names a template, with what the template must be or carry there.
struct TemplateUse {
    std::string name;
    TypeFilter filter;
    Source source;
};

/// The keys of the components that are being built, by which a reference picks one of several.
std::unordered_map<const Component*, std::string> componentKeys;
// Holds a list just between CheckTemplateUses and FinishTemplateChecks; at other times
// NoteTemplateUse records nothing.
std::optional<std::vector<TemplateUse>> templateUses;

// The address of the most derived object, which may differ from that of its Component part under
// multiple inheritance. Field access by type information starts from it.
void* WholeObject(Component& component) { return dynamic_cast<void*>(&component); }

// For `../Door`, the first step takes three characters with its slash, leaving `Door`; the minimum
// stops the last step from removing a slash that is not there. A step that finds nothing ends the
// walk with null.
Entity* Follow(Entity* from, std::string_view path) {
    while (from && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step != ".") from = step == ".." ? from->Parent() : from->Find(step);
    }
    return from;
}

/// The holder of a scene's objects has no name.
bool IsTop(const Entity& entity) { return !entity.Parent() || entity.Parent()->Name().empty(); }

void CountTree(const Entity& entity, std::size_t& entities, std::size_t& components) {
    ++entities;
    components += entity.Components().size();
    for (const Entity* child : entity.Children()) CountTree(*child, entities, components);
}

std::vector<Component*> Candidates(const Entity& entity, Wiring wiring) {
    if (wiring == Wiring::Self) return entity.Components();
    if (wiring == Wiring::Parents) return entity.GetComponentsInParent<Component>();
    // Serves Children and Nearby alike. Inactive ones must count, because a tree under
    // construction has not been activated.
    return entity.GetComponentsInChildren<Component>(Inactive::Include);
}

}  // namespace

Entity& SceneBuilder::Build(const Node& description, const std::string& name) {
    Blueprint blueprint(name, nullptr);
    blueprint.Apply(description);
    SceneBuilder builder;
    Entity& root = builder.MakeEntity(blueprint, nullptr);
    root.templateName = name;

    // All fields are read before any wiring, so that Wire sees which fields content has given
    // throughout the tree.
    for (Pending& pending : builder.pendings) Guard(pending.component, [&] { ReadFields(pending); });
    for (const Pending& pending : builder.pendings) Wire(pending);
    for (const Pending& pending : builder.pendings) Guard(pending.component, [&] { pending.component->OnWire(); });
    for (const Pending& pending : builder.pendings) {
        Component& component = *pending.component;
        // The line of the component may be that of a base template, which many objects share.
        const Source source =
            pending.part->source.file == blueprint.source.file ? pending.part->source : blueprint.source;
        const auto given = [&](const std::string& field) { return std::ranges::count(pending.given, field) > 0; };
        component.GetType().CheckRequired(WholeObject(component), given, source);
        Problems problems(source);
        Guard(&component, [&] { component.OnValidate(problems); });
        // The key has served once fields are read. Left in the map, it could be taken for that of
        // a later component at the same address.
        componentKeys.erase(&component);
    }
    return root;
}

// Adds to `pendings` pointers into the blueprint, which must therefore outlive the passes in
// Build. An unwanted child is left out with everything below it.
Entity& SceneBuilder::MakeEntity(const Blueprint& blueprint, Entity* parent) {
    Entity& entity = Entity::Detached(blueprint.name);
    entity.templateName = blueprint.templateName;
    entity.Link(parent, nullptr);
    ReadProperties(entity, blueprint);
    for (const Blueprint::Part& part : blueprint.components) {
        if (!blueprint.IsWanted(part.fields)) continue;
        // The part after `#` tells components of one class apart: `Collider#left` makes a
        // `Collider`, while the full key is kept for references.
        const TypeInfo* type = TypeInfo::Find(part.key.substr(0, part.key.find('#')));
        if (!type || !type->isComponent || !type->create) {
            ReportContentError(part.source, fmt::format("there is no component class '{}'", part.key));
            continue;
        }
        // Base classes are marked as well, not just the class that content names.
        for (const TypeInfo* used = type; used; used = used->base) used->usedByContent = true;
        Component& component = entity.Attach(*type);
        componentKeys[&component] = part.key;
        pendings.push_back({&component, &blueprint, &part});
    }
    for (const Blueprint& child : blueprint.children) {
        if (child.IsWanted(child.properties)) MakeEntity(child, &entity);
    }
    return entity;
}

void SceneBuilder::ReadProperties(Entity& entity, const Blueprint& blueprint) {
    Reader reader = Reader::ForContent();
    for (const auto& [key, unfilled] : blueprint.properties) {
        const Node value = blueprint.Fill(*unfilled);
        // A null leaves the entity's default as it is.
        if (value.IsNull()) continue;
        if (key == "position") ReadValue(entity.localPosition, value, reader);
        if (key == "rotation") ReadValue(entity.localRotation, value, reader);
        if (key == "active") ReadValue(entity.activeSelf, value, reader);
        if (key == "tag") {
            std::string tag;
            ReadValue(tag, value, reader);
            entity.tag = tag;
        }
        // A single number scales x and y and leaves z alone; anything else is read as a whole
        // vector.
        if (key == "scale" && value.IsScalar()) {
            ReadValue(entity.localScale.x, value, reader);
            entity.localScale.y = entity.localScale.x;
        } else if (key == "scale") {
            ReadValue(entity.localScale, value, reader);
        }
        if (key == "layer") {
            const std::optional<int> layer = Layers::Find(value.Text());
            if (!layer) reader.Fail(value, fmt::format("there is no layer '{}'", value.Text()));
            // The unknown name is reported, and layer 0 stands in for it.
            entity.layer = layer.value_or(0);
        }
    }
}

void SceneBuilder::ReadFields(Pending& pending) {
    Component& component = *pending.component;
    Reader reader = Reader::ForContent(&component.GetEntity());
    for (const auto& [key, unfilled] : pending.part->fields) {
        if (key == "if") continue;
        const Node value = pending.blueprint->Fill(*unfilled);
        // Noted before the value is read, so a value that cannot be read still counts as given and
        // Wire does not cover it up. A null does not count, which leaves the field to Wire.
        if (!value.IsNull()) pending.given.push_back(key);
        // This switch is part of the component's life and not one of its type's fields.
        if (key == "enabled") {
            ReadValue(component.life.enabled, value, reader);
        } else {
            component.GetType().ReadField(WholeObject(component), key, value, reader);
        }
    }
}

// Fills fields that content left out with components found around this one. A field that already
// holds a value, for instance from its constructor, is not touched.
void SceneBuilder::Wire(const Pending& pending) {
    Component& component = *pending.component;
    for (const FieldInfo& field : component.GetType().fields) {
        if (field.wiring == Wiring::None || !field.codec->offer) continue;
        if (std::ranges::count(pending.given, field.name) > 0) continue;
        void* value = field.In(WholeObject(component));
        // Self, Parents and Children look from the component's own entity alone. Nearby widens by
        // one parent at a time while the field is unset: from a handle in a door in a house it
        // searches the handle, then all of the door, then all of the house, and stops at the top.
        for (Entity* scope = &component.GetEntity(); field.codec->isUnset(value); scope = scope->Parent()) {
            for (Component* candidate : Candidates(*scope, field.wiring)) {
                if (candidate == &component) continue;
                // A field for one takes the first candidate it accepts; one that takes many is
                // offered all candidates of this scope.
                if (field.codec->offer(value, *candidate) && !field.codec->takesMany) break;
            }
            if (field.wiring != Wiring::Nearby || IsTop(*scope)) break;
        }
    }
}

Entity* SceneBuilder::FindEntity(Entity& context, std::string_view path) {
    if (path.empty() || path.starts_with('.')) return Follow(&context, path);
    if (path.starts_with('/')) {
        Entity* top = &context;
        while (!IsTop(*top)) top = top->Parent();
        // The top entity is the starting point, so its own name is not part of the path; `/` alone
        // means the top itself.
        return Follow(top, path.substr(1));
    }
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    // Outwards from the context, and in each ring the shallowest first.
    const Entity* searched = nullptr;
    // `searched` is the subtree the previous round covered, which the wider one skips.
    for (Entity* scope = &context; scope; searched = scope, scope = scope->Parent()) {
        std::vector<Entity*> ring{scope};
        for (std::size_t i = 0; i < ring.size(); ++i) {
            // A matching name whose remaining path leads nowhere does not end the search; a later
            // entity of that name may still fit.
            Entity* found = ring[i]->Name() == first ? Follow(ring[i], rest) : nullptr;
            if (found) return found;
            for (Entity* child : ring[i]->Children()) {
                if (child != searched) ring.push_back(child);
            }
        }
    }
    return nullptr;
}

// `Door` gives the entity if the filter accepts it, or else the first accepted component at or
// below it. `Door:Collider#left` gives the accepted component with exactly that key, so
// `Door:Collider` does not match it. With nothing before the colon, the search starts at the
// context itself.
Object* SceneBuilder::FindObject(Entity& context, std::string_view reference, TypeFilter filter) {
    const std::size_t colon = reference.find(':');
    Entity* entity = FindEntity(context, reference.substr(0, colon));
    if (!entity) return nullptr;
    if (colon == reference.npos && filter.accepts(*entity)) return entity;
    for (Component* component : Candidates(*entity, Wiring::Children)) {
        if (!filter.accepts(*component)) continue;
        if (colon == reference.npos) return component;
        // Keys exist just while Build is at work, so this form does not find components outside a
        // build.
        const auto key = componentKeys.find(component);
        if (key != componentKeys.end() && key->second == reference.substr(colon + 1)) return component;
    }
    return nullptr;
}

Object* Reader::FindObject(const Node& reference, TypeFilter filter) const {
    // Without a context, as when an asset is read, there is nowhere to search, and the reference
    // is reported as not found.
    const bool searchable = context && reference.IsScalar();
    Object* found = searchable ? SceneBuilder::FindObject(*context, reference.Text(), filter) : nullptr;
    if (!found) {
        Fail(reference, fmt::format("there is no {} at {}, seen from '{}'", filter.Name(), reference.ToJson(),
                                    context ? context->Path() : "an asset"));
    }
    return found;
}

Entity* SceneBuilder::BuildScene(const std::string& name) {
    const Node* description = Content::ReadYaml("scenes/" + name + ".yaml");
    if (!description) return nullptr;
    // The empty name marks the holder, by which IsTop recognises the scene's roots.
    Entity& holder = Build(*description, "");
    if (!holder.components.empty()) {
        ReportContentError(description->GetSource(), "a scene has only children, and no components of its own");
    }
    return &holder;
}

void SceneBuilder::Populate(Scene& scene) {
    Entity* holder = BuildScene(scene.Name());
    if (!holder) throw std::runtime_error("The scene's file is missing");
    // The roots are taken from the holder first, or destroying it would doom them too.
    const std::vector<Entity*> roots = std::exchange(holder->children, {});
    for (Entity* root : roots) root->Link(nullptr, &scene);
    DestroyNow(*holder);
    // Follows the linking of all roots, so that the first hooks find the whole scene in place and
    // run in execution order across it.
    Lifecycle::RefreshActive(roots);
}

// Copies the structure and the entities' own values. Component fields wait until `map` is
// complete, since they may refer to objects further on in the tree.
Entity& SceneBuilder::CopyTree(const Entity& source, Entity* parent, CopyMap& map,
                               std::vector<std::pair<Component*, const Component*>>& copies) {
    Entity& entity = Entity::Detached({});
    entity.name = source.name;
    entity.templateName = source.templateName;
    entity.tag = source.tag;
    entity.layer = source.layer;
    entity.activeSelf = source.activeSelf;
    entity.localPosition = source.localPosition;
    entity.localRotation = source.localRotation;
    entity.localScale = source.localScale;
    entity.Link(parent, nullptr);
    map.Add(source, entity);
    entity.components.reserve(source.components.size());
    entity.children.reserve(source.children.size());
    for (const Component* component : source.components) {
        Component& copy = entity.Attach(component->GetType());
        copy.life.enabled = component->life.enabled;
        map.Add(*component, copy);
        copies.emplace_back(&copy, component);
    }
    for (const Entity* child : source.children) CopyTree(*child, &entity, map, copies);
    return entity;
}

Entity& SceneBuilder::Copy(const Entity& source, const Placement& placement) {
    std::size_t entities = 0, components = 0;
    // Counted beforehand to reserve memory once: 3 entities with 5 components need 8 places in the
    // map and 5 in `copies`.
    CountTree(source, entities, components);
    CopyMap map;
    map.Reserve(entities + components);
    std::vector<std::pair<Component*, const Component*>> copies;
    copies.reserve(components);
    Entity& entity = CopyTree(source, nullptr, map, copies);
    // Comes after the last pair is added and before the fields are copied through the map.
    map.Seal();
    for (const auto& [to, from] : copies) to->GetType().Copy(WholeObject(*to), dynamic_cast<const void*>(from), map);

    // The link precedes the placement, so that position and rotation are set under the final
    // parent. Both precede RefreshActive, so OnCreate and OnEnable see the copy in its place; with
    // `active` false they do not run at all.
    entity.Link(placement.parent, &Scenes::Active());
    if (placement.position) entity.SetPosition(*placement.position);
    if (placement.rotation) entity.SetRotation(*placement.rotation);
    if (placement.active) entity.activeSelf = *placement.active;
    Lifecycle::RefreshActive(entity, components);
    return entity;
}

void SceneBuilder::CheckTemplateUses() { templateUses.emplace(); }

void SceneBuilder::NoteTemplateUse(const std::string& name, TypeFilter filter, Source source) {
    if (templateUses) templateUses->push_back({name, filter, source});
}

// Needs CheckTemplateUses to have been called, since it reads the list without asking whether
// there is one.
void SceneBuilder::FinishTemplateChecks() {
    // Building a template may note further uses.
    for (std::size_t i = 0; i < templateUses->size(); ++i) {
        // A copy, because building the template may add uses and move the list's memory.
        const TemplateUse use = (*templateUses)[i];
        Entity& prototype = *Template<>(use.name);
        const auto fits = [&](Object* object) { return use.filter.accepts(*object); };
        // The entity itself or one of its own components must fit; those of its children do not
        // count.
        if (fits(&prototype) || std::ranges::any_of(prototype.Components(), fits)) continue;
        ReportContentError(use.source, fmt::format("the template '{}' has no {}", use.name, use.filter.Name()));
    }
    templateUses.reset();
}

}  // namespace engine
