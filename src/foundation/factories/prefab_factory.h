#pragma once

#include "foundation/pools/objects_pooler.h"

namespace rozized {

/// On every pooled copy, so that it can be handed back to the right pool.
class PrefabReference : public engine::Component {
public:
    engine::Ref<engine::Component> originalPrefab;
};

/// The pool of one template.
class PrefabFactory {
public:
    /// Free copies are kept under `parent`.
    PrefabFactory(engine::Component& prefab, engine::Entity& parent) : pooler(prefab, &parent) {}

    engine::Component& GetProduct();
    void MakePrefabFree(engine::Component& product);

    engine::Component* GetPrefab() const { return pooler.Prefab(); }
    engine::Entity* Parent() const { return pooler.SpawnedObjectsParent(); }
    int GetSpawnedProductsAmount() const { return pooler.GetSpawnedObjectsAmount(); }
    bool ContainsUnusedObject() const { return pooler.NotUsedObjectsCount() > 0; }

protected:
    ObjectsPooler<engine::Component> pooler;
};

}  // namespace rozized
