#pragma once

#include "actions/spawn/item_spawner.h"
#include "items/model/click_action_base.h"

namespace rozized {

class ClickPointerEvents;

/// Makes an item on each tap, which glides to its place.
class ClickActionSpawn : public ClickActionBase, public ItemDispenser {
public:
    static void Describe(engine::Type<ClickActionSpawn>& type);

    void ExecuteClickAction() override;
    void CancelClickAction() override {}

protected:
    void OnValidate(engine::Problems& problems) override { CheckSpawner(GetEntity(), problems); }
    void OnCreate() override;

private:
    /// On the press instead of the tap.
    bool usePointerDown = false;
    engine::Ref<ClickPointerEvents> clickPointerEvents;
};

}  // namespace rozized
