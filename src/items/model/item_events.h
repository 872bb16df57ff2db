#pragma once

#include "platform/core/event.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class ItemBase;

/// Tells the whole scene about its items.
class ItemEvents : public engine::SingletonBehaviour<ItemEvents> {
public:
    static void Describe(engine::Type<ItemEvents>& type);

    /// Not raised while the scene unloads.
    engine::Event<ItemBase&> OnItemDestroy;
};

}  // namespace rozized
