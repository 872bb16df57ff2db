/*
 * Turns an item's height in the world into a sorting order and a depth. Items whose heights round
 * to the same order share a base depth and are set apart by small numbered steps, which
 * BaseZHolder hands out on joining and which are dealt again when an item leaves. A container that
 * overrides order, or overrideSortingOrder, keeps an item from joining these groups. Depth is
 * written relative to baseZ, so baseZ has to be set before a step is applied.
 */
#include "items/model/order_controller.h"

#include "foundation/helpers/transform_extensions.h"
#include "items/model/base_z_holder.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/tuning/global_params.h"
#include "platform/render/sorting_group.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(OrderController);

void OrderController::Describe(Type<OrderController>& type) {
    type.Field("overrideSortingOrder", &OrderController::overrideSortingOrder);
    type.Field("overrideDefaultLayer", &OrderController::overrideDefaultLayer);
    type.Field("overrideLayerName", &OrderController::overrideLayerName);
    type.Field("sortingGroup", &OrderController::sortingGroup).Wire(Wiring::Self).Required();
    type.Field("currentContainer", &OrderController::currentContainer);
}

void OrderController::OnStart() {
    // An item that was restored or placed before its start keeps that place; joining again would
    // bring it to the front of its group.
    if (orderSet) return;
    if (overrideDefaultLayer) SetLayer(overrideLayerName);
    SetCorrectOrder(Position());
}

void OrderController::RestoreOrder(Vec3 saved) {
    const GlobalParamsSO& params = GlobalParams::Params();
    const float base = static_cast<float>(-GetSortingOrderAtY(saved.y)) * params.zStepByY;
    // Undoes AddZOffsetByIncrement: with a base of 10 and an increment of -0.01, a saved depth of
    // 9.97 gives step 3. Rounding absorbs float error.
    const int step = RoundToInt((saved.z - base) / params.zAxisIncrement);
    // The steps of one height stop short of the base of the next.
    const bool inBand = step >= 0 && static_cast<float>(step) < std::abs(params.zStepByY / params.zAxisIncrement);
    JoinBaseGroup(saved, inBand ? std::optional(step) : std::nullopt);
}

void OrderController::JoinBaseGroup(Vec2 position, std::optional<int> savedStep) {
    if (overrideSortingOrder || HasOrderOverrides()) return;
    const int order = GetSortingOrderAtY(position.y);
    const float newBaseZ = static_cast<float>(-order) * GlobalParams::Params().zStepByY;
    // The old group has to be left while baseZ still names it. Exact comparison works because
    // equal orders give the same float: heights 1.249 and 1.251 both round to order -125.
    if (newBaseZ != baseZ) LeaveBaseGroup();
    baseZ = newBaseZ;

    if (BaseZHolder* holder = BaseZHolder::Instance()) {
        AddZOffsetByIncrement(holder->Join(baseZ, *this, savedStep));
    } else {
        AddZOffsetByIncrement(savedStep.value_or(0));
    }
    SetSortingOrder(order);
    orderSet = true;
}

SortKey OrderController::SortKeyStandingAt(Vec2 position) const {
    SortKey::Step step{.layer = SortingLayer::Named(overrideDefaultLayer ? overrideLayerName : DEFAULT_SORTING_LAYER),
                       .order = GetSortingOrderAtY(position.y),
                       .nearness = std::numeric_limits<float>::max(),
                       .serial = std::numeric_limits<std::uint64_t>::max()};
    return {{step}};
}

void OrderController::ResetOrder(ItemBase& item) {
    item.GetEntity().SetParent(nullptr);
    SetLayerToDefault();
    // Read before the container is cleared, since the answer comes from it. JoinBaseGroup does
    // nothing under an overriding container, so no group is left in that case either.
    const bool wasOverridden = HasOrderOverrides();
    if (currentContainer) currentContainer->RemoveItem(item);
    currentContainer = nullptr;
    if (!wasOverridden) LeaveBaseGroup();
}

void OrderController::LeaveBaseGroup() {
    BaseZHolder* holder = BaseZHolder::Instance();
    if (!holder) return;
    int steps = 0;
    // Each item that Leave returns takes the next step from 0, which closes the gap.
    for (const auto& other : holder->Leave(baseZ, *this)) other->AddZOffsetByIncrement(steps++);
}

void OrderController::PrepareForPickup(ItemBase& item) {
    ResetOrder(item);
    // An order taken from height gets this high only at about y = -327.67, so a held item draws
    // over those standing in its layer.
    SetSortingOrder(DRAGGING_SORTING_ORDER);
}

void OrderController::OverrideOrder(float z, int order) {
    SetZPos(z);
    SetSortingOrder(order);
}

bool OrderController::HasOrderOverrides() const {
    return currentContainer && currentContainer->ImplementsOrderOverrides();
}

void OrderController::AddContainer(ItemsContainer* container) { currentContainer = container; }

void OrderController::SetSortingOrder(int order) {
    // An item with a fixed order ignores all callers here, pickup included, and raises no event.
    if (overrideSortingOrder) return;
    if (!sortingGroup) return LogInfo("<color=red>sortingGroup is null: </color>" + Name());
    sortingGroup->SetSortingOrder(order);
    OnOrderChanged.Raise(order);
}

int OrderController::GetSortingOrder() const { return sortingGroup->SortingOrder(); }
int OrderController::GetSortingLayerID() const { return sortingGroup->GetSortingLayer().rank; }
void OrderController::SetLayer(std::string_view name) { sortingGroup->SetSortingLayer(name); }

void OrderController::SetLayerToDefault() {
    if (sortingGroup) SetLayer(overrideDefaultLayer ? overrideLayerName : DEFAULT_SORTING_LAYER);
}

void OrderController::SetZPos(float z) { TransformExtensions::SetZPosition(GetEntity(), z); }

void OrderController::AddZOffsetByIncrement(int steps) {
    // Counts from baseZ, not from the current depth, so applying the same step twice changes
    // nothing.
    SetZPos(baseZ + GlobalParams::Params().zAxisIncrement * static_cast<float>(steps));
}

int OrderController::StepInBaseGroup() const {
    return RoundToInt((Position().z - baseZ) / GlobalParams::Params().zAxisIncrement);
}

}  // namespace rozized
