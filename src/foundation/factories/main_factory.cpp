/*
 * Finds the pool for a template and passes the request on to it. A pool comes into being with the
 * first request for a product; counting, checking and returning do not create one. On return, the
 * product's PrefabReference tells which template, and so which pool, it belongs to.
 */
#include "foundation/factories/main_factory.h"

namespace rozized {

ENGINE_REGISTER(MainFactory);

void MainFactory::Describe(engine::Type<MainFactory>& type) {
    type.Field("factoryParentUI", &MainFactory::factoryParentUI);
}

void MainFactory::MakePrefabProductFree(engine::Component& product) {
    const auto* reference = product.GetComponent<PrefabReference>();
    if (!reference || !reference->originalPrefab) {
        engine::LogError("Main factory: prefab reference not found " + product.Name());
    } else if (PrefabFactory* factory = TryGetPrefabFactory(*reference->originalPrefab)) {
        factory->MakePrefabFree(product);
    }
}

int MainFactory::GetSpawnedPrefabProductsAmount(const engine::Component& prefab) {
    const PrefabFactory* factory = TryGetPrefabFactory(prefab);
    return factory ? factory->GetSpawnedProductsAmount() : 0;
}

bool MainFactory::IsFactoryContainsUnusedObject(const engine::Component& prefab) {
    const PrefabFactory* factory = TryGetPrefabFactory(prefab);
    return factory && factory->ContainsUnusedObject();
}

engine::Component& MainFactory::GetProduct(engine::Component& prefab, engine::Entity& parent) {
    PrefabFactory* factory = TryGetPrefabFactory(prefab);
    // The parent counts only here: later requests for the same template, for the interface or not,
    // use this pool.
    if (!factory) factory = &prefabFactories.emplace_back(prefab, parent);
    return factory->GetProduct();
}

engine::Entity& MainFactory::ParentForUI() {
    if (factoryParentUI) return *factoryParentUI;
    engine::LogError("Main factory: UI parent not found!");
    return GetEntity();
}

PrefabFactory* MainFactory::TryGetPrefabFactory(const engine::Component& prefab) {
    // Compares addresses, so two templates that look alike have separate pools.
    const auto found = std::ranges::find(prefabFactories, &prefab, &PrefabFactory::GetPrefab);
    return found == prefabFactories.end() ? nullptr : &*found;
}

}  // namespace rozized
