/*
 * Keeps the loaded scenes, one persistent scene beside them and a queue of load requests in a
 * single shared state. Load and LoadAsync only add to the queue; AdvanceLoads looks at the front
 * request on each call and passes it to LoadNow once it is ready and allowed. LoadNow takes down
 * the old scenes if asked to, builds the new one, raises the events and runs the starts, in that
 * order. The lookups walk the roots of the loaded scenes first and of the persistent one last.
 */
#include "platform/scene/scenes.h"

#include <fmt/format.h>

#include <deque>

#include "platform/assets/content.h"
#include "platform/core/log.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_builder.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

// AdvanceLoads compares progress with this exactly, so a request that starts at this value skips
// the preparing step.
constexpr float kReadyToActivate = 0.9f;

struct SceneList {
    // Active() reads the front unchecked, so the list must hold a scene from the very start.
    SceneList() { loaded.push_back(std::make_unique<Scene>("Empty")); }

    /// The first is the active one.
    std::vector<std::unique_ptr<Scene>> loaded;
    // Kept out of `loaded`, so that a Single load, which swaps that list away, leaves it alone.
    Scene persistent{"Persistent"};
    std::deque<std::shared_ptr<SceneLoad>> pending;
};

SceneList& State() {
    [[clang::no_destroy]] static SceneList state;
    return state;
}

bool CheckExists(std::string_view name) {
    const bool exists = Scenes::Exists(name);
    if (!exists) LogError(fmt::format("Scene '{}' is not in the build list", name));
    return exists;
}

// Searches depth first, an entity before its children. Under Skip, an inactive entity ends the
// search for all below it. Where the name fits but the rest of the path does not, the search still
// goes on below, as a deeper entity may begin the path.
Entity* FindBelow(Entity& entity, std::string_view first, std::string_view rest, Inactive inactive) {
    if (!entity.IsActive() && inactive == Inactive::Skip) return nullptr;
    if (entity.Name() == first) {
        Entity* found = rest.empty() ? &entity : entity.Find(rest);
        // The entity at the path's end needs its own check, since only the one with the first name
        // was tested above.
        if (found && (found->IsActive() || inactive == Inactive::Include)) return found;
    }
    for (Entity* child : entity.Children()) {
        if (Entity* found = FindBelow(*child, first, rest, inactive)) return found;
    }
    return nullptr;
}

}  // namespace

int Scene::BuildIndex() const {
    const std::vector<std::string> list = Scenes::BuildList();
    const auto place = std::ranges::find(list, name);
    return place == list.end() ? -1 : static_cast<int>(place - list.begin());
}

std::vector<std::string> Scenes::BuildList() {
    std::vector<std::string> names;
    for (const Node& first : Content::Project()["firstScenes"].Items()) names.push_back(first.Text());
    for (const std::string& path : Content::List("scenes", ".yaml")) {
        // A scene that is also in `firstScenes` keeps its earlier place: with Menu and Game listed
        // there and files Boss, Game and Menu, the result is Menu, Game, Boss.
        if (std::ranges::find(names, files::Stem(path)) == names.end()) names.push_back(files::Stem(path));
    }
    return names;
}

bool Scenes::Exists(std::string_view name) { return std::ranges::count(BuildList(), name) > 0; }

std::shared_ptr<SceneLoad> Scenes::Request(std::string_view name, LoadMode mode, float progress) {
    if (!CheckExists(name)) return nullptr;
    // The queue and the caller share the request, so the caller can still read its progress after
    // it leaves the queue.
    const auto load = State().pending.emplace_back(std::make_shared<SceneLoad>());
    load->name = name;
    load->mode = mode;
    load->progress = progress;
    return load;
}

void Scenes::Load(std::string_view name, LoadMode mode) { Request(name, mode, kReadyToActivate); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) { return Request(name, mode, 0); }

bool Scenes::IsLoadPending() { return !State().pending.empty(); }

void Scenes::AdvanceLoads() {
    if (!IsLoadPending()) return;
    const std::shared_ptr<SceneLoad> load = State().pending.front();
    // The exchange yields the old progress. A LoadAsync request starts at 0, so the first call
    // only raises it to 0.9 and a later one loads; a Load request starts at 0.9 and passes at
    // once. A request held back stays at the front and holds up those behind it.
    if (std::exchange(load->progress, kReadyToActivate) != kReadyToActivate || !load->allowed) return;
    // Removed before loading, so that code run by LoadNow does not find this request still
    // pending. The local pointer keeps it, and the name passed on, alive.
    State().pending.pop_front();
    LoadNow(load->name, load->mode);
    load->progress = 1;
    Guard(nullptr, [&] { load->OnCompleted.Raise(); });
}

void Scenes::LoadNow(std::string_view name, LoadMode mode) {
    if (!CheckExists(name)) return;
    std::vector<std::unique_ptr<Scene>> replaced;
    if (mode == LoadMode::Single) {
        for (const auto& scene : State().loaded) Unload(*scene);
        // The old scenes leave the list but stay alive in `replaced`, because OnUnloaded still
        // hands them out below.
        replaced.swap(State().loaded);
    }
    // Added before OnUnloaded is raised, so that Active() has a scene to return there; after a
    // Single load it is this new one.
    Scene& scene = *State().loaded.emplace_back(std::make_unique<Scene>(std::string(name)));
    for (auto& old : replaced) {
        Guard(old.get(), [&] { OnUnloaded.Raise(*old); });
        Lifecycle::Retire(std::move(old));
    }
    Guard(&scene, [&] { SceneBuilder::Populate(scene); });
    Guard(&scene, [&] { OnLoaded.Raise(scene, mode); });
    Lifecycle::RunStarts();
}

void Scenes::Unload(Scene& scene) {
    // The loop below runs until no root is left, so roots that join the scene during one batch go
    // with the next.
    scene.loaded = false;
    while (!scene.roots.empty()) Lifecycle::DestroyBatch(scene.roots);
}

void Scenes::UnloadAll() {
    State().pending.clear();
    // Taking down one scene may put objects into another that was already emptied, so the passes
    // repeat until no scene has a root, active or not.
    while (!AllRoots(Inactive::Include).empty()) {
        for (Scene* scene : All()) Unload(*scene);
    }
    // What starts the engine next finds the empty scene it first had, not the last one, unloaded.
    for (auto& scene : State().loaded) Lifecycle::Retire(std::move(scene));
    State().loaded.clear();
    State().loaded.push_back(std::make_unique<Scene>("Empty"));
    // Unload cleared this flag, and the persistent scene is reused rather than replaced.
    State().persistent.loaded = true;
}

Scene& Scenes::Active() { return *State().loaded.front(); }

std::vector<Scene*> Scenes::All() {
    std::vector<Scene*> scenes;
    for (const auto& scene : State().loaded) scenes.push_back(scene.get());
    scenes.push_back(&State().persistent);
    return scenes;
}

void Scenes::MakePersistent(Entity& entity) {
    // Leaving the parent comes first, so that the entity is moved as a top object, with its
    // children below it.
    entity.SetParent(nullptr);
    entity.Unlink();
    entity.Link(nullptr, &State().persistent);
}

std::vector<Entity*> Scenes::AllRoots(Inactive inactive) {
    std::vector<Entity*> roots;
    for (const Scene* scene : All()) {
        for (Entity* root : scene->roots) {
            if (root->IsActive() || inactive == Inactive::Include) roots.push_back(root);
        }
    }
    return roots;
}

Entity* Scenes::FindEntity(std::string_view path, Inactive inactive) {
    // "A/B/C" splits into "A", which may match at any depth, and "B/C", which is looked up from
    // there. Without a slash the whole path is the first name and the rest is empty.
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    for (Entity* root : AllRoots(inactive)) {
        if (Entity* found = FindBelow(*root, path.substr(0, slash), rest, inactive)) return found;
    }
    return nullptr;
}

}  // namespace engine
