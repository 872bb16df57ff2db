/*
 * Lends out pooled copies of one template, tagging a copy with that template when it has no tag
 * yet, and returns them beneath the pool's parent.
 */
#include "foundation/factories/prefab_factory.h"

namespace rozized {

engine::Component& PrefabFactory::GetProduct() {
    engine::Component& product = pooler.GetObject();
    if (!product.GetComponent<PrefabReference>()) {
        product.GetEntity().AddComponent<PrefabReference>().originalPrefab = GetPrefab();
    }
    return product;
}

void PrefabFactory::MakePrefabFree(engine::Component& product) {
    pooler.MakeObjectFree(product);
    product.GetEntity().SetParent(Parent());
}

}  // namespace rozized
