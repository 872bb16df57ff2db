/*
 * Keeps the list of items resting in one owner, with their parent, draw order and listeners in
 * step. An arrival goes through Add, which registers the item, raises events and then orders it;
 * for a glide, the placed events wait for FinishPlacementToContainer. News goes to this container
 * first, then to the outermost one, then to each link from CollectChain. The base class orders by
 * index in `items`, so a removal reorders the rest, while the variant with depth orders by height.
 */
#include "items/model/items_container.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/avatars/avatar_body.h"
#include "items/model/item_base.h"
#include "items/model/item_events.h"
#include "items/model/order_controller.h"
#include "items/tuning/global_params.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ItemsContainer);
ENGINE_REGISTER(ItemsContainerWithDepth);

void ItemsContainer::Describe(Type<ItemsContainer>& type) {
    type.Field("itemsParent", &ItemsContainer::itemsParent);
    type.Field("stackInFront", &ItemsContainer::stackInFront);
    type.Field("keepItemParent", &ItemsContainer::keepItemParent);
    type.Field("keepDefaultOrder", &ItemsContainer::keepDefaultOrder);
    type.Field("changeItemSortingLayer", &ItemsContainer::changeItemSortingLayer);
    type.Field("targetLayer", &ItemsContainer::targetLayer);
    type.Field("items", &ItemsContainer::items);
    type.Field("selfItem", &ItemsContainer::selfItem).Wire(Wiring::Parents);
}

void ItemsContainer::OnWire() {
    if (!itemsParent) itemsParent = &GetEntity();
}

void ItemsContainer::OnCreate() {
    RemoveNullItems();
    if (!keepItemParent && !itemsParent) {
        LogError((selfItem ? selfItem->Name() : Name()) + " - itemsParent ref is missing!", this);
    }
}

void ItemsContainer::OnEnable() {
    // Items that were destroyed while this was switched off went unheard.
    RemoveNullItems();
    ListenForDestroyedItems();
}

void ItemsContainer::OnStart() { ListenForDestroyedItems(); }

// Runs from both OnEnable and OnStart, so a container enabled before ItemEvents exists gets a
// second chance. The Contains test keeps it from subscribing twice.
void ItemsContainer::ListenForDestroyedItems() {
    ItemEvents* events = ItemEvents::Instance();
    if (events && !events->OnItemDestroy.Contains(this, &ItemsContainer::OnItemDestroy)) {
        events->OnItemDestroy.Add(WhileEnabled(this), &ItemsContainer::OnItemDestroy);
    }
}

void ItemsContainer::OnItemDestroy(ItemBase& item) {
    // The event concerns the whole scene, and RemoveItem raises its events without asking whether
    // the item was here, so strangers must be stopped at this point.
    if (Contains(item)) RemoveItem(item);
}

void ItemsContainer::AddItem(ItemBase& item, bool onSceneStart) {
    Add(item, item.Position(), onSceneStart ? Arrival::Restored : Arrival::AtOnce);
}

void ItemsContainer::AddItem(ItemBase& item, Vec3 targetPos) { Add(item, targetPos, Arrival::AtOnce); }
void ItemsContainer::AddItemDuringPlacement(ItemBase& item, Vec3 targetPos) { Add(item, targetPos, Arrival::Gliding); }

void ItemsContainer::Add(ItemBase& item, Vec3 targetPos, Arrival arrival) {
    if (Contains(item)) return LogError(fmt::format("[{}] is being added twice to [{}]!", item.Name(), Name()), this);

    if (auto* pose = item.GetActionOfType<IItemPoses>()) pose->ApplyActiveRotation();
    item.GetOrderController().AddContainer(this);
    if (changeItemSortingLayer) item.GetOrderController().SetLayer(targetLayer);
    if (!keepItemParent) SetParent(item, targetPos);
    // This clears the local angles, so it has to follow SetParent to leave the item aligned with
    // its new parent.
    item.ResetRotation();
    // The item must be listed before the events and ApplyOrder, since both Contains and the index
    // look it up here.
    items.emplace_back(&item);

    const bool onSceneStart = arrival == Arrival::Restored;
    OnItemPlacementStart.Raise(item, onSceneStart);
    if (arrival != Arrival::Gliding) RaisePlaced(item, onSceneStart);
    // A listener may have removed the item during the events above; it must not then get an order
    // from this container.
    if (Contains(item)) ApplyOrder(item, targetPos);
}

void ItemsContainer::RaisePlaced(ItemBase& item, bool onSceneStart) {
    OnItemPlaced.Raise(item);
    OnItemPlacedViaSave.Raise(item, onSceneStart);
    // The chain starts with this container, so one without a parent is its own root and raises
    // both the root and the chain event.
    const std::vector<ItemsContainer*> chain = CollectChain();
    chain.back()->OnItemPlacedToRootsChain.Raise(item);
    for (ItemsContainer* link : chain) link->OnItemPlacedToChain.Raise(item);
}

void ItemsContainer::MoveItem(ItemBase& item, Vec3 position) {
    if (!Contains(item)) return LogError(fmt::format("[{}] is not in [{}] to be moved", item.Name(), Name()), this);
    item.GetEntity().SetPosition(position);
    ApplyOrder(item, position);
}

void ItemsContainer::RemoveItem(ItemBase& item) {
    std::erase(items, &item);
    OnItemRemoved.Raise(item);
    item.GetOrderController().SetLayerToDefault();
    const std::vector<ItemsContainer*> chain = CollectChain();
    chain.back()->OnItemRemovedFromRootsChain.Raise(item);
    for (ItemsContainer* link : chain) link->OnItemRemovedFromChain.Raise(item);
    // Later items have moved down one index, so their order and depth are worked out anew.
    for (ItemBase* remaining : GetItemsCopy()) ApplyOrder(*remaining, remaining->Position());
}

// Raises no events and leaves the order of the others alone. Unlike RemoveItem, it also clears the
// item's container.
void ItemsContainer::RemoveItemSilently(ItemBase& item) {
    std::erase(items, &item);
    item.GetOrderController().SetLayerToDefault();
    item.GetOrderController().AddContainer(nullptr);
    if (auto* facing = item.GetActionOfType<IHeldFacing>()) {
        facing->SetAvatarPlaceholder(nullptr, AnimatedBodyPart::LeftArm);
    }
}

void ItemsContainer::RemoveNullItems() { CollectionExtensions::RemoveEmptyValues(items); }

std::vector<ItemBase*> ItemsContainer::GetItemsCopy() const {
    std::vector<ItemBase*> copy(items.begin(), items.end());
    std::erase(copy, nullptr);
    return copy;
}

std::vector<ItemBase*> ItemsContainer::ItemsOf(std::initializer_list<const ItemsContainer*> containers) {
    std::vector<ItemBase*> all;
    for (const ItemsContainer* container : containers) {
        if (container) std::ranges::copy(container->GetItemsCopy(), std::back_inserter(all));
    }
    return all;
}

int ItemsContainer::IndexOf(const ItemBase& item) const {
    const auto found = std::find(items.begin(), items.end(), &item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

std::vector<ItemBase*> ItemsContainer::GetAllItemsInside(bool includeSelf) const {
    std::vector<ItemBase*> all;
    if (includeSelf && selfItem) all.push_back(selfItem);
    for (ItemBase* item : items) {
        if (item) {
            // GetAllConnectedItems lists an item once for each of its containers, so repeats are
            // dropped here.
            CollectionExtensions::AddDistinct(all, item->GetAllConnectedItems());
        } else {
            LogError("Item is null in container!", this);
        }
    }
    return all;
}

void ItemsContainer::DisableAllItemsInside(ItemDisableType type) {
    itemDisableType = type;
    for (ItemBase* item : GetAllItemsInside(false)) item->SetDisableState(type);
    // Removing first leaves a single handler however often this is called; arrivals then get the
    // latest type.
    OnItemPlaced.Remove(this, &ItemsContainer::DisableArrival);
    OnItemPlaced.Add(this, &ItemsContainer::DisableArrival);
}

void ItemsContainer::DisableArrival(ItemBase& item) {
    // OnItemPlaced names just the item that was put down, so whatever rests on it is reached from
    // here.
    for (ItemBase* member : item.GetAllConnectedItems()) member->SetDisableState(itemDisableType);
}

void ItemsContainer::EnableAllItemsInside() {
    OnItemPlaced.Remove(this, &ItemsContainer::DisableArrival);
    for (ItemBase* item : GetAllItemsInside(false)) item->EnableItem();
}

void ItemsContainer::DisableItemsInside(ItemDisableType type) {
    for (ItemBase* item : GetItemsCopy()) item->SetDisableState(type);
}

ItemsContainer* ItemsContainer::GetParentContainer() const {
    return selfItem ? selfItem->GetParentContainer() : nullptr;
}

// Runs from this container to the outermost and is never empty, so callers may use back() freely.
// If A rests in B and B in A, the chain from A is A, B: the loop is logged and B counts as the
// root.
std::vector<ItemsContainer*> ItemsContainer::CollectChain() {
    std::vector<ItemsContainer*> chain{this};
    while (ItemsContainer* parent = chain.back()->GetParentContainer()) {
        if (parent == chain.back()) break;
        if (CollectionExtensions::Contains(chain, parent)) {
            LogError(
                fmt::format("Circular loop of parents detected! Investigate: [{}]", chain.back()->selfItem->Name()));
            break;
        }
        chain.push_back(parent);
    }
    return chain;
}

void ItemsContainer::SetParent(ItemBase& item, Vec3) { item.GetEntity().SetParent(itemsParent); }

void ItemsContainer::ApplyOrder(ItemBase& item, Vec3 targetPos) const {
    if (keepDefaultOrder) return;
    item.GetOrderController().OverrideOrder(GetZPos(item, targetPos), GetSortingOrder(item, targetPos));
}

// An item that is not inside has index -1 and gets order 0, like the first one.
int ItemsContainer::GetSortingOrder(const ItemBase& item, Vec3) const { return std::max(IndexOf(item), 0); }

float ItemsContainer::GetZPos(const ItemBase& item, Vec3) const {
    const GlobalParamsSO& params = GlobalParams::Params();
    const float behind = stackInFront ? 0 : params.zStepByY + params.zAxisIncrement;
    // With the container at z 5, an increment of -0.01 and stackInFront set, the first item gets
    // 4.99 and the second 4.98. An item not inside has index -1 and gets no step of its own.
    return Position().z + behind + params.zAxisIncrement * static_cast<float>(IndexOf(item) + 1);
}

float ItemsContainer::GetFurthestLocalZPos() const {
    return GetEntity().LocalPosition().z + (stackInFront ? 0 : GlobalParams::Params().zStepByY);
}

void ItemsContainerWithDepth::Describe(Type<ItemsContainerWithDepth>& type) {
    type.Base<ItemsContainer>();
    type.Field("areaWithDepth", &ItemsContainerWithDepth::areaWithDepth).Wire(Wiring::Parents).Required();
}

int ItemsContainerWithDepth::GetSortingOrder(const ItemBase&, Vec3 targetPos) const {
    return OrderController::GetSortingOrderAtY(GetEntity().InverseTransformPoint(targetPos).y);
}

float ItemsContainerWithDepth::GetZPos(const ItemBase& item, Vec3 targetPos) const {
    const float top = areaWithDepth->GetTopY(), bottom = areaWithDepth->GetBottomY();
    // Swapping the ends along with the sign of `step` gives lower items the smaller z in both
    // modes. With top 2, bottom 0, y 0.5, an increment of 0.01 and the container at z 10, stacking
    // in front gives depth 0.75 and z 10 - 6 - 0.01 = 3.99; otherwise depth is 0.25 and z is
    // 12.01.
    const float depth = stackInFront ? InverseLerp(top, bottom, targetPos.y) : InverseLerp(bottom, top, targetPos.y);
    const float step = std::abs(GlobalParams::Params().zAxisIncrement) * (stackInFront ? -1 : 1);
    float z = Position().z + step * MAX_ITEMS_AT_SAME_HEIGHT * std::abs(top - bottom) * depth + step;
    // Parts items that would share a depth: if the first stands at 3.99 and the step is -0.01, a
    // second at the same height moves to 3.98. Stopping at the item itself keeps its own old
    // position and later arrivals from pushing it.
    for (const ItemBase* earlier : items) {
        if (earlier == &item) break;
        if (earlier && std::abs(z - earlier->Position().z) < std::abs(step)) z += step;
    }
    return z;
}

}  // namespace rozized
