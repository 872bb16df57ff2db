#include "actions/world/made_by_tool.h"
#include "items/drag/item_draggable.h"
#include "items/effects/effects_manager.h"
#include "items/model/delayed_action.h"

namespace rozized {

using namespace engine;

/// A blank item that a tool turns into one of several finished ones.
class BlankItemAction : public PassiveAction {
public:
    static void Describe(Type<BlankItemAction>& type) {
        type.Base<ActionBase>();
        type.Field("replacePrefabs", &BlankItemAction::replacePrefabs).Required();
    }

protected:
    /// Null when another tool has used the item up already.
    ItemDraggable* Finish(ItemBase& tool) {
        if (selfItem->IsBeingDestroyed()) return nullptr;
        const auto& choice = replacePrefabs.at(Random::Range(0, static_cast<int>(replacePrefabs.size())));
        ItemDraggable& finished = ItemDraggable::InstantiateAndInheritParams(choice, SelfItem());
        KeepMakerInFront(&tool, finished);
        selfItem->DestroyItem(true);
        return &finished;
    }

private:
    std::vector<ItemDraggable::Template> replacePrefabs;
};

class ActionPencilReceive : public BlankItemAction {
public:
    void Color(ItemBase& pencil) { Finish(pencil); }
};

class ActionScissorsReceive : public BlankItemAction {
public:
    void Cut(ItemBase& scissors) {
        if (ItemDraggable* finished = Finish(scissors)) EffectsManager::SpawnItemChangeParticles(*finished);
    }
};

/// A pencil: it draws on a blank item as soon as it meets one.
class ActionPencilProvide : public ActionBase {
public:
    bool CanInteractWith(ItemBase& item) override {
        return selfItem->CurrentStateController() && item.HasActionOfType<ActionPencilReceive>();
    }
    void StartAction(ItemBase& item) override {
        if (auto* blank = item.GetActionOfType<ActionPencilReceive>()) blank->Color(SelfItem());
    }
    void StopAction(ItemBase&) override {}
};

/// Scissors: they cut an item that they are held to for a moment.
class ActionScissorsProvide : public DelayedAction {
public:
    static constexpr float CUT_AFTER = 0.45f;

    ActionScissorsProvide() : DelayedAction(CUT_AFTER) {}

    bool CanInteractWith(ItemBase& item) override {
        return selfItem->CurrentStateController() && item.HasActionOfType<ActionScissorsReceive>();
    }

private:
    void PerformWith(ItemBase& item) override { item.GetActionOfType<ActionScissorsReceive>()->Cut(SelfItem()); }
};

ENGINE_REGISTER(ActionPencilProvide);
ENGINE_REGISTER(ActionPencilReceive);
ENGINE_REGISTER(ActionScissorsProvide);
ENGINE_REGISTER(ActionScissorsReceive);

}  // namespace rozized
