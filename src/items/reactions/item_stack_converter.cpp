#include "foundation/helpers/collection_extensions.h"
#include "items/containers/items_container.h"
#include "items/drag/item_draggable.h"
#include "items/effects/effects_manager.h"

namespace rozized {

using namespace engine;

/// Turns a pile of enough like items into one stack item.
class ItemStackConverter : public ActionBase {
public:
    static void Describe(Type<ItemStackConverter>& type) {
        type.Base<ActionBase>();
        type.Field("countNeededForStack", &ItemStackConverter::countNeededForStack).Required();
        type.Field("stackPrefab", &ItemStackConverter::stackPrefab).Required();
    }

    bool CanInteractWith(ItemBase& item) override {
        return !SelfItem().CurrentStateController() && item.HasActionOfType<ItemStackConverter>() && IsAlike(item);
    }

    void StartAction(ItemBase& item) override {
        if (item.IsBeingDestroyed()) return;
        std::vector<ItemBase*> pile = BottomOfPile().GetItemStackOfType<ItemStackConverter>();
        if (!CollectionExtensions::Contains(pile, &item)) {
            std::ranges::copy(item.GetItemStackOfType<ItemStackConverter>(), std::back_inserter(pile));
        }
        std::erase_if(pile, [](const ItemBase* each) { return each->IsBeingDestroyed(); });
        if (countNeededForStack <= 0 || std::ssize(pile) < countNeededForStack) return;

        // From the top down, so that the stack takes the place of the lowest.
        const std::vector<ItemBase*> used(pile.rbegin(), pile.rbegin() + countNeededForStack);
        ItemDraggable& stack = ItemDraggable::InstantiateAndInheritParams(stackPrefab, *used.back());
        for (ItemBase* each : used) each->DestroyItem(true);
        EffectsManager::SpawnItemChangeParticles(stack);
    }

    void StopAction(ItemBase&) override {}

private:
    bool IsAlike(const ItemBase& item) const { return item.GetItemID() == SelfItem().GetItemID(); }

    ItemBase& BottomOfPile() const {
        ItemBase* bottom = &SelfItem();
        while (const ItemsContainer* container = bottom->GetParentContainer()) {
            ItemBase* below = container->SelfItem();
            if (!below || !IsAlike(*below)) break;
            bottom = below;
        }
        return *bottom;
    }

    int countNeededForStack = 0;
    Template<ItemDraggable> stackPrefab;
};

ENGINE_REGISTER(ItemStackConverter);

}  // namespace rozized
