/*
 * Adds a cook state to either kind of click spawner by listening to its spawn event. The template
 * wraps the spawner, so both variants share the code.
 */
#include "actions/food/action_cook.h"
#include "actions/spawn/click_action_spawn.h"
#include "actions/spawn/click_action_spawn_with_drag.h"
#include "items/drag/item_draggable.h"

namespace rozized {

/// A spawner whose food comes out in a given cook state.
template <class Spawner>
class CookedSpawner : public Spawner {
public:
    static void Describe(engine::Type<CookedSpawner>& type) {
        type.template Base<Spawner>();
        type.Field("cookState", &CookedSpawner::cookState);
    }

private:
    void OnCreate() override {
        // The spawner hooks up its own pointer events here; without this call it would miss them.
        Spawner::OnCreate();
        this->OnItemSpawnAction.Add(this, [this](ItemDraggable& item) {
            // Items that cannot be cooked come out unchanged.
            if (auto* cook = item.GetActionOfType<ActionCook>()) cook->SetCookState(cookState);
        });
    }

    CookState cookState = CookState::Raw;
};

class ClickActionSpawnCooked : public CookedSpawner<ClickActionSpawn> {};
class ClickActionSpawnWithDragCooked : public CookedSpawner<ClickActionSpawnWithDrag> {};

ENGINE_REGISTER(ClickActionSpawnCooked);
ENGINE_REGISTER(ClickActionSpawnWithDragCooked);

}  // namespace rozized
