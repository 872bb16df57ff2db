#pragma once

#include "platform/scene/component.h"

namespace engine {

/// Where a new copy goes before its first hooks run. What is left out is as in the source.
struct Placement {
    Entity* parent = nullptr;
    /// In the world.
    std::optional<Vec3> position = {};
    std::optional<Quat> rotation = {};
    std::optional<bool> active = {};
};

/// Copies a template or a live object with all below it, under the same name. The described fields are copied, and
/// references into the source point into the copy. OnCreate and OnEnable have run when this returns.
Entity& Instantiate(const Entity& source, const Placement& placement = {});

namespace detail {
Component& InstantiateComponent(const Component& source, const Placement& placement);
}

/// Copies the component's entity and answers with the copy of the component.
template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& source, const Placement& placement = {}) {
    return static_cast<T&>(detail::InstantiateComponent(source, placement));
}

/// The untyped part of a Template.
class TemplateBase {
public:
    const std::string& Name() const { return name; }
    /// True when a template of this name exists.
    explicit operator bool() const;
    bool operator==(const TemplateBase&) const = default;
    /// The template's own object, built on first use; it is in no scene and its hooks never run. Null when there is
    /// none.
    Entity* Prototype() const;
    Node Write() const { return name; }

protected:
    void ReadName(const Node& node, Reader& reader, TypeFilter filter);

    std::string name;
};

/// Names a template of content/templates whose top object has a T. `->` inspects it without making a copy.
template <class T = Entity>
class Template : public TemplateBase {
public:
    Template() = default;
    explicit Template(std::string templateName) { name = std::move(templateName); }
    template <class U>
    Template(const Template<U>& other) : Template(other.Name()) {}

    T* Get() const { return In(Prototype()); }
    T& operator*() const {
        if (T* target = Get()) return *target;
        throw MissingReference();
    }
    T* operator->() const { return &**this; }

    /// Throws MissingReference when there is no such template.
    T& Instantiate(const Placement& placement = {}) const {
        if (!Get()) throw MissingReference();
        return *In(&engine::Instantiate(*Prototype(), placement));
    }

    void Read(const Node& node, Reader& reader) { ReadName(node, reader, TypeFilter::Of<T>()); }

private:
    static T* In(Entity* entity) {
        if constexpr (std::is_same_v<T, Entity>) {
            return entity;
        } else {
            return entity ? entity->GetComponent<T>() : nullptr;
        }
    }
};

/// Builds an object in the active scene from YAML in the form of a template; for tests and benchmarks.
Entity& InstantiateYaml(std::string_view yaml, Entity* parent = nullptr);

}  // namespace engine
