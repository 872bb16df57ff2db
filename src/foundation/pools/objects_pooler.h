/*
 * Lends out copies of one template and tracks them in two lists, free and in use. GetObject moves
 * a copy from the front of the free list to the used one, or makes a copy when none is free. Freed
 * copies join the back of the free list, which gives the order oldest first.
 */
#pragma once

#include "platform/engine.h"

namespace rozized {

/// Copies of one template, handed out again oldest first. It neither moves, activates nor destroys them.
template <class T>
class ObjectsPooler {
public:
    ObjectsPooler(T& prefab, engine::Entity* parent) : objectsPrefab(&prefab), spawnedObjectsParent(parent) {}

    T& GetObject() {
        // A copy destroyed while it was free leaves a null entry, which must go before the front
        // of the list is dereferenced.
        std::erase(notUsedObjects, nullptr);
        if (notUsedObjects.empty()) {
            T& copy = engine::Instantiate(*objectsPrefab);
            return *usedObjects.emplace_back(&copy);
        }
        usedObjects.push_back(notUsedObjects.front());
        notUsedObjects.erase(notUsedObjects.begin());
        return *usedObjects.back();
    }

    void MakeObjectFree(T& object) {
        // The number erased tells whether the copy was in use. Freeing it twice therefore logs the
        // second time and does not list it twice.
        if (std::erase(usedObjects, &object) > 0) {
            notUsedObjects.emplace_back(&object);
        } else {
            engine::LogInfo("Cannot make the object free because the used objects list does not contain this object: " +
                            object.Name());
        }
    }

    /// For a copy that was made elsewhere.
    void AddObjectToUnusedObjectList(T& object) { notUsedObjects.emplace_back(&object); }

    void MakeAllObjectsFree() {
        // Freed copies queue behind those already free, in the order they were handed out: free
        // [C] and used [A, B] become free [C, A, B].
        notUsedObjects.insert(notUsedObjects.end(), usedObjects.begin(), usedObjects.end());
        usedObjects.clear();
    }

    void RemoveObjectFromPooler(T& object) {
        // The sum runs both erasures, so the copy leaves whichever list holds it.
        if (std::erase(usedObjects, &object) + std::erase(notUsedObjects, &object) == 0) {
            engine::LogInfo("Can't remove object from pooler. Object not found");
        }
    }

    T* Prefab() const { return objectsPrefab; }
    engine::Entity* SpawnedObjectsParent() const { return spawnedObjectsParent; }
    const std::vector<engine::Ref<T>>& UsedObjects() const { return usedObjects; }
    int NotUsedObjectsCount() const { return static_cast<int>(notUsedObjects.size()); }
    // Counts entries, so copies destroyed while free are included until the next GetObject drops
    // them.
    int GetSpawnedObjectsAmount() const { return static_cast<int>(notUsedObjects.size() + usedObjects.size()); }

private:
    engine::Ref<T> objectsPrefab;
    engine::Ref<engine::Entity> spawnedObjectsParent;
    std::vector<engine::Ref<T>> notUsedObjects;
    std::vector<engine::Ref<T>> usedObjects;
};

}  // namespace rozized
