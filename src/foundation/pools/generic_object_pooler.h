#pragma once

#include "platform/engine.h"

namespace rozized {

/// Hands out inactive copies of one template. A copy with a GenericObjectPoolerHelper comes back when it is disabled.
class GenericObjectPooler : public engine::Component {
public:
    static void Describe(engine::Type<GenericObjectPooler>& type);

    /// The caller places and activates it.
    engine::Entity& GetPooledObject();
    void ReturnToPool(engine::Entity& object);

private:
    engine::Template<> objectToPool;
    std::vector<engine::Ref<engine::Entity>> pooledObjects;
};

class GenericObjectPoolerHelper : public engine::Component {
private:
    friend class GenericObjectPooler;

    void OnDisable() override;

    engine::Ref<GenericObjectPooler> objectPooler;
};

}  // namespace rozized
