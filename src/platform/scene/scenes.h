#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace engine {

enum class LoadMode { Single, Additive };

class Scene : public Object {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    std::string DebugName() const override { return name; }
    /// -1 for a scene that is not in the build list.
    int BuildIndex() const;
    /// False from the start of its unloading.
    bool IsLoaded() const { return loaded; }
    const std::vector<Entity*>& Roots() const { return roots; }

private:
    friend class Entity;
    friend class Scenes;

    std::string name;
    bool loaded = true;
    std::vector<Entity*> roots;
};

/// A scene on its way.
class SceneLoad {
public:
    /// Stays at exactly 0.9f while activation is held.
    float Progress() const { return progress; }
    bool IsDone() const { return progress == 1.0f; }
    void AllowActivation(bool allow) { allowed = allow; }

    Event<> OnCompleted;

private:
    friend class Scenes;

    std::string name;
    LoadMode mode = LoadMode::Single;
    float progress = 0;
    bool allowed = true;
};

/// The loaded scenes. A scene is content/scenes/<name>.yaml.
class Scenes {
public:
    /// The `firstScenes` of project.yaml, then all others by name.
    static std::vector<std::string> BuildList();
    static bool Exists(std::string_view name);

    /// At the start of the next frame. An unknown name is logged as an error.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Two frames later at the earliest; null, and logged, for an unknown name.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Inside the call; not for use from a hook.
    static void LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);
    static bool IsLoadPending();

    static Scene& Active();
    /// The scene of persistent objects comes last.
    static std::vector<Scene*> All();
    /// Moves the entity to the top of the scene that no load replaces.
    static void MakePersistent(Entity& entity);

    /// The first active object with this name, or whose path ends in these names.
    static Entity* FindEntity(std::string_view path, Inactive inactive = Inactive::Skip);
    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        for (Entity* root : AllRoots(inactive)) {
            for (T* match : root->GetComponentsInChildren<T>(inactive)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    static T* FindFirst(Inactive inactive = Inactive::Skip) {
        for (Entity* root : AllRoots(inactive)) {
            if (T* match = root->GetComponentInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }
    static std::vector<Entity*> AllRoots(Inactive inactive = Inactive::Skip);

    /// After the new objects' OnCreate and OnEnable, before their OnStart.
    static inline Event<Scene&, LoadMode> OnLoaded;
    static inline Event<Scene&> OnUnloaded;

private:
    friend class Application;
    static std::shared_ptr<SceneLoad> Request(std::string_view name, LoadMode mode, float progress);
    static void AdvanceLoads();
    static void Unload(Scene& scene);
    static void UnloadAll();
};

}  // namespace engine
