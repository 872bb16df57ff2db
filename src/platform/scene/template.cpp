/*
 * Makes live objects from entities, components, YAML text and named templates, all by way of
 * SceneBuilder. A template's prototype is built once from its content document and then serves as
 * the source for copies.
 */
#include "platform/scene/template.h"

#include <fmt/format.h>

#include <unordered_map>

#include "platform/assets/content.h"
#include "platform/scene/scene_builder.h"

namespace engine {

Entity& Instantiate(const Entity& source, const Placement& placement) { return SceneBuilder::Copy(source, placement); }

Component& detail::InstantiateComponent(const Component& source, const Placement& placement) {
    const std::vector<Component*>& siblings = source.GetEntity().Components();
    // The copy is found by position, so Copy must keep the components in order: the third
    // component of the source is answered with the third of the copy.
    const std::size_t index = std::ranges::find(siblings, &source) - siblings.begin();
    return *Instantiate(source.GetEntity(), placement).Components().at(index);
}

Entity& InstantiateYaml(std::string_view yaml, Entity* parent) {
    const Node description = Node::ParseYaml(yaml);
    Entity& prototype =
        SceneBuilder::Build(description, description.Find("name") ? description["name"].Text() : "Object");
    Entity& entity = Instantiate(prototype, {.parent = parent});
    // The prototype served only as a source; the copy made from it is the object that was placed
    // and had its hooks run.
    DestroyNow(prototype);
    return entity;
}

TemplateBase::operator bool() const { return !Content::FindDocuments("templates", name).empty(); }

Entity* TemplateBase::Prototype() const {
    static std::unordered_map<const Document*, Ref<Entity>> prototypes;
    const std::vector<const Document*> documents = Content::FindDocuments("templates", name);
    if (documents.empty()) return nullptr;
    // A template that is inspected while it is being built reads as missing, rather than being built without end.
    const auto [entry, isNew] = prototypes.try_emplace(documents.front());
    // Building may look up further templates and add entries to the map. That can invalidate the
    // iterator, but not this reference to the element.
    Ref<Entity>& prototype = entry->second;
    if (isNew) prototype = &SceneBuilder::Build(documents.front()->Root(), name);
    return prototype;
}

void TemplateBase::ReadName(const Node& node, Reader& reader, TypeFilter filter) {
    name = node.Text();
    if (!reader.IsContent()) return;
    // The name is already set here, so it is kept even when the check fails. Names read from
    // outside content are not checked at all.
    if (!*this) return reader.Fail(node, fmt::format("there is no template {}", node.ToJson()));
    SceneBuilder::NoteTemplateUse(name, filter, node.GetSource());
}

}  // namespace engine
