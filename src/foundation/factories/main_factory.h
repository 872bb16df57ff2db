#pragma once

#include "foundation/factories/prefab_factory.h"
#include "foundation/pools/class_pooler.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

/// A scene's pools: one for each template (given as `*someTemplate`) and one for each plain type.
class MainFactory : public engine::SingletonBehaviour<MainFactory> {
public:
    static void Describe(engine::Type<MainFactory>& type);

    /// The caller places and activates the product.
    template <class T>
    T& GetPrefabProduct(T& prefab) {
        return static_cast<T&>(GetProduct(prefab, GetEntity()));
    }
    template <class T>
    T& GetPrefabProductUI(T& prefab) {
        return static_cast<T&>(GetProduct(prefab, ParentForUI()));
    }
    /// Null when that would take more than `maxProductsAmount` copies.
    template <class T>
    T* TryGetPrefabProduct(T& prefab, int maxProductsAmount) {
        const bool available =
            GetSpawnedPrefabProductsAmount(prefab) < maxProductsAmount || IsFactoryContainsUnusedObject(prefab);
        return available ? &GetPrefabProduct(prefab) : nullptr;
    }
    /// The caller deactivates the product first.
    void MakePrefabProductFree(engine::Component& product);
    int GetSpawnedPrefabProductsAmount(const engine::Component& prefab);
    bool IsFactoryContainsUnusedObject(const engine::Component& prefab);

    template <class T>
    T& GetClassProduct() {
        if (!FindClassFactory<T>()) classFactories.push_back(std::make_unique<ClassFactory<T>>());
        return FindClassFactory<T>()->GetProduct();
    }
    template <class T>
    void MakeClassProductFree(T& object) {
        if (auto* factory = FindClassFactory<T>()) factory->MakeClassFree(object);
    }

private:
    engine::Component& GetProduct(engine::Component& prefab, engine::Entity& parent);
    engine::Entity& ParentForUI();
    PrefabFactory* TryGetPrefabFactory(const engine::Component& prefab);

    template <class T>
    ClassFactory<T>* FindClassFactory() const {
        for (const auto& factory : classFactories) {
            if (auto* match = dynamic_cast<ClassFactory<T>*>(factory.get())) return match;
        }
        return nullptr;
    }

    engine::Ref<engine::Entity> factoryParentUI;
    /// A deque, because a product's own hooks may ask for a new pool while its pool is at work.
    std::deque<PrefabFactory> prefabFactories;
    std::vector<std::unique_ptr<BaseClassFactory>> classFactories;
};

}  // namespace rozized
