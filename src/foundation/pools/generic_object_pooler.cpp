/*
 * Keeps copies of one template and hands out an inactive one, making a new copy when none is idle.
 * A copy with a helper is linked to its pooler when it is made, so disabling that copy is enough
 * to bring it back.
 */
#include "foundation/pools/generic_object_pooler.h"

namespace rozized {

ENGINE_REGISTER(GenericObjectPooler);
ENGINE_REGISTER(GenericObjectPoolerHelper);

void GenericObjectPooler::Describe(engine::Type<GenericObjectPooler>& type) {
    type.Field("objectToPool", &GenericObjectPooler::objectToPool).Required();
    type.Shorthand("objectToPool");
}

engine::Entity& GenericObjectPooler::GetPooledObject() {
    // The list can hold empty entries and copies in use, since a new copy is listed as soon as it
    // is made; both are passed over.
    const auto idle =
        std::ranges::find_if(pooledObjects, [](const auto& copy) { return copy && !copy->IsActiveSelf(); });
    if (idle != pooledObjects.end()) {
        engine::Entity& copy = **idle;
        pooledObjects.erase(idle);
        // The last user may have scaled the copy. Nothing else is reset here.
        copy.SetLocalScale(objectToPool->LocalScale());
        return copy;
    }
    engine::Entity& copy = objectToPool.Instantiate({.active = false});
    if (auto* helper = copy.GetComponent<GenericObjectPoolerHelper>()) helper->objectPooler = this;
    pooledObjects.emplace_back(&copy);
    return copy;
}

void GenericObjectPooler::ReturnToPool(engine::Entity& object) {
    object.SetActive(false);
    // SetActive may already have run the helper's OnDisable, which calls this method again, so the
    // count prevents a second entry.
    if (std::ranges::count(pooledObjects, engine::Ref(&object)) == 0) pooledObjects.emplace_back(&object);
}

void GenericObjectPoolerHelper::OnDisable() {
    if (objectPooler) objectPooler->ReturnToPool(GetEntity());
}

}  // namespace rozized
