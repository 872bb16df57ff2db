#include "foundation/helpers/collection_extensions.h"
#include "items/drag/item_draggable.h"
#include "items/effects/effects_manager.h"
#include "items/model/items_container.h"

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

    void StartAction(ItemBase& item) override { TryConvertingToItemStack(item); }
    void StopAction(ItemBase&) override {}

    void TryConvertingToItemStack(ItemBase& item) {
        std::vector<ItemBase*> stack = FindTopmostConnectedItem(SelfItem()).GetItemStackOfType<ItemStackConverter>();
        if (!CollectionExtensions::Contains(stack, &item)) {
            std::ranges::copy(item.GetItemStackOfType<ItemStackConverter>(), std::back_inserter(stack));
        }
        // From the top down, so that the stack takes the place of the lowest.
        std::vector<ItemBase*> collected;
        for (ItemBase* each : stack | std::views::reverse) {
            if (each->IsBeingDestroyed()) continue;
            if (each->GetActionOfType<ItemStackConverter>()->isBeingConverted) return;
            collected.push_back(each);
            if (std::ssize(collected) == countNeededForStack) return ConvertToItemStack(collected);
        }
    }

    /// The lowest item of the pile of like items in which `item` rests.
    ItemBase& FindTopmostConnectedItem(ItemBase& item) const {
        ItemBase* bottom = &item;
        while (const ItemsContainer* container = bottom->GetParentContainer()) {
            ItemBase* below = container->SelfItem();
            if (!below || !IsAlike(*below)) break;
            bottom = below;
        }
        return *bottom;
    }

    void ConvertToItemStack(const std::vector<ItemBase*>& convertItems) {
        // Made first, as the lowest item leaves its container when it is destroyed.
        ItemDraggable& stack = ItemDraggable::InstantiateAndInheritParams(stackPrefab, *convertItems.back());
        for (ItemBase* each : convertItems) {
            each->GetActionOfType<ItemStackConverter>()->isBeingConverted = true;
            each->DestroyItem(true);
        }
        EffectsManager::SpawnItemChangeParticles(stack);
    }

private:
    bool IsAlike(const ItemBase& item) const { return item.GetItemID() == SelfItem().GetItemID(); }

    int countNeededForStack = 0;
    Template<ItemDraggable> stackPrefab;
    bool isBeingConverted = false;
};

ENGINE_REGISTER(ItemStackConverter);

}  // namespace rozized
