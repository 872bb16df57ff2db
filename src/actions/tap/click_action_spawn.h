#pragma once

#include "items/model/click_action_base.h"

namespace rozized {

class ItemDraggable;

// TODO(actions): hand out new items.
class ClickActionSpawn : public ClickActionBase {
public:
    void ExecuteClickAction() override {}
    void CancelClickAction() override {}
    engine::Template<ItemDraggable> GetRandomPrefab() const { return {}; }
};

}  // namespace rozized
