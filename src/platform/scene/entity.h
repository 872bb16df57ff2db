#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/reflect/type.h"
#include "platform/scene/layers.h"

namespace engine {

class Component;
class Scene;

enum class Inactive { Skip, Include };

/// Text that many entities share and that is seldom set, such as the name of their template: each one of its values is
/// kept once for the whole run, and an entity holds a pointer to it.
class SharedText {
public:
    SharedText() = default;
    SharedText& operator=(std::string_view value);
    const std::string& operator*() const { return *text; }

private:
    static inline const std::string empty;
    const std::string* text = &empty;
};

/// The name of an entity, which its copies share: a crowd made from one template keeps one text for each of its names.
/// Main thread only.
class EntityName {
public:
    EntityName() = default;
    EntityName(const EntityName& other);
    EntityName& operator=(const EntityName& other);
    EntityName& operator=(std::string text);
    ~EntityName();

    const std::string& operator*() const;

private:
    void Release();

    /// In the table of names; 0 is the empty name.
    std::uint32_t entry = 0;
};

/// What stays as it is when an entity gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// An object of a scene or a template: a name, a transform, components and children.
class Entity final : public Object {
public:
    /// An empty, active object under `parent`, or at the top of the active scene.
    static Entity& Create(std::string name, Entity* parent = nullptr);

    Entity();
    Entity(const Entity&) = delete;
    ~Entity() override;

    const std::string& Name() const { return *name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the top down, joined by "/".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    /// The template that this was made from or that it extends in a scene; empty for a plain object.
    const std::string& TemplateName() const { return *templateName; }
    const std::string& Tag() const { return *tag; }
    void SetTag(std::string newTag) { tag = newTag; }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    /// Null for a template.
    Scene* GetScene() const { return scene; }
    bool IsTemplate() const { return scene == nullptr; }

    bool IsActiveSelf() const { return activeSelf; }
    /// This and everything above it is active, in a scene.
    bool IsActive() const { return active; }
    /// Runs the components' hooks before it returns.
    void SetActive(bool value);

    // Hierarchy

    Entity* Parent() const { return parent; }
    Entity& Root();
    /// Null moves the entity to the top of its scene.
    void SetParent(Entity* newParent, Keep keep = Keep::WorldPose);
    /// The live list: copy it before a loop that re-parents.
    const std::vector<Entity*>& Children() const { return children; }
    /// By a path of names below this one; null when there is none.
    Entity* Find(std::string_view path) const;
    /// True for `ancestor` itself too.
    bool IsWithin(const Entity& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end makes this the last sibling.
    void SetSiblingIndex(int index);

    // Transform. Angles are in degrees.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The world scale, as far as one can be told under rotated parents.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }

    const Mat4& WorldMatrix() const {
        if (worldStale) RefreshWorld();
        return world;
    }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// An axis of zero scale gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const;

    // Components. T may be a base class or an interface.

    /// On an active entity this runs OnCreate and OnEnable before it returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    const std::vector<Component*>& Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        return First<T>(Search::Self, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return Every<T>(Search::Self, Inactive::Include);
    }
    /// This entity first, whether it is active or not; then depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Search::Down, inactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Every<T>(Search::Down, inactive);
    }
    /// This entity first; inactive ones count.
    template <class T>
    T* GetComponentInParent() const {
        return First<T>(Search::Up, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetComponentsInParent() const {
        return Every<T>(Search::Up, Inactive::Include);
    }

private:
    friend class Lifecycle;
    friend class SceneBuilder;
    friend class Scenes;

    enum class Search { Self, Up, Down };
    /// Calls `visit(component, context)` until it answers true.
    bool Visit(Search search, Inactive inactive, bool (*visit)(Object&, void*), void* context) const;

    template <class T>
    T* First(Search search, Inactive inactive) const {
        T* found = nullptr;
        const auto take = [](Object& component, void* result) {
            return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
        };
        Visit(search, inactive, take, static_cast<void*>(&found));
        return found;
    }
    template <class T>
    std::vector<T*> Every(Search search, Inactive inactive) const {
        std::vector<T*> found;
        const auto take = [](Object& component, void* result) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<T*>*>(result)->push_back(match);
            return false;
        };
        Visit(search, inactive, take, &found);
        return found;
    }

    /// An entity in no scene.
    static Entity& Detached(std::string name);
    /// Makes the component without running any hook.
    Component& Attach(const TypeInfo& type);
    std::vector<Entity*>* Siblings() const;
    void Unlink();
    void Link(Entity* newParent, Scene* newScene);
    void MoveToScene(Scene* newScene);
    void RefreshWorld() const;
    void MarkWorldStale();
    void NotifyHierarchyChanged();
    Vec3 MirrorSigns() const;

    SharedText templateName;
    SharedText tag;
    Scene* scene = nullptr;
    Entity* parent = nullptr;
    std::vector<Entity*> children;
    std::vector<Component*> components;
    EntityName name;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool destroying = false;
    mutable bool worldStale = true;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 world{1};
};

/// At the end of the frame, with the children that it has then.
void Destroy(Entity& entity);
void DestroyAfter(Entity& entity, float seconds);
void DestroyNow(Entity& entity);
/// Removes just the component, at the end of the frame.
void DestroyComponent(Component& component);

}  // namespace engine
