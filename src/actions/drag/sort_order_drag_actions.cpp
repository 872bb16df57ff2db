/*
 * Keeps carried items drawn in the right order, in two ways. One action hands the item's position
 * to its order controller on a timer for as long as it is carried. The others work with an index:
 * a pick-up renumbers the enabled items of the same class and puts the carried one above them.
 * That index sets both the sorting group and the depth, and it is the one value saved, so both can
 * be rebuilt from it on load.
 */
#include "actions/drag/drag_action_base.h"
#include "foundation/helpers/transform_extensions.h"
#include "items/model/item_base.h"
#include "items/model/order_controller.h"
#include "items/tuning/global_params.h"
#include "platform/render/sorting_group.h"
#include "save/components/savable_component.h"

namespace rozized {

using namespace engine;

/// A carried item passes in front of and behind others by its height, where it would be drawn over them all.
class DragActionUpdateSortOrder : public DragActionBase {
public:
    static constexpr float UPDATE_INTERVAL = 0.1f;

    static void Describe(Type<DragActionUpdateSortOrder>& type) {
        type.Base<DragActionBase>();
        type.Field("orderController", &DragActionUpdateSortOrder::orderController).Wire(Wiring::Parents).Required();
    }

    void OnDraggingStarted() override {
        // Ends a loop still running from an earlier start, so that two never run side by side.
        Stop(updating);
        updating = Start(UpdateOrder());
    }
    void OnDraggingStopped() override { Stop(updating); }

private:
    Routine UpdateOrder() {
        while (true) {
            orderController->SetCorrectSortingOrder(Position());
            co_await Seconds(UPDATE_INTERVAL);
        }
    }

    Ref<OrderController> orderController;
    RoutineHandle updating;
};

struct WallOrderData {
    static void Describe(Type<WallOrderData>& type) { type.Field("orderIndex", &WallOrderData::orderIndex); }

    int orderIndex = 0;
};

/// Of all items of one kind, that picked up last is drawn on top. The item needs `overrideSortingOrder`.
class DragActionUpdateSortOrderForBase : public DragActionBase, public SavesState<WallOrderData> {
public:
    static void Describe(Type<DragActionUpdateSortOrderForBase>& type) {
        using Self = DragActionUpdateSortOrderForBase;
        type.Base<DragActionBase>();
        type.Field("sortingGroup", &Self::sortingGroup).Wire(Wiring::Parents).Required();
        type.Field("baseSortingGroupNumber", &Self::baseSortingGroupNumber);
    }

    void OnDraggingStarted() override {
        Kind& others = GetList();
        // This action goes out before the renumbering and comes back at the end, so it stands in
        // the list once and takes no number among the others. References to objects that are gone
        // go out too, since the sort below reads through each one.
        std::erase_if(others, [this](const auto& each) { return !each || each == this; });
        std::ranges::stable_sort(others, {}, [](const auto& each) { return each->orderIndex; });
        // Others at 2, 5 and 13 become 0, 1 and 2; with a base number of 10 this one then gets 13.
        // The next pick-up of another item closes that gap again.
        int next = 0;
        for (const auto& other : others) other->ApplyNewOrder(next++);
        ApplyNewOrder(baseSortingGroupNumber + next);
        others.emplace_back(this);
    }
    void OnDraggingStopped() override {}

private:
    using Kind = std::vector<Ref<DragActionUpdateSortOrderForBase>>;

    /// The enabled actions of this very class.
    Kind& GetList() const {
        static std::unordered_map<std::string, Kind> kinds;
        // Keyed by the class of the object itself, so that rugs are numbered apart from wall items
        // though they share this code.
        return kinds[GetType().name];
    }

    void OnEnable() override { GetList().emplace_back(this); }
    void OnDisable() override { std::erase(GetList(), this); }
    WallOrderData CaptureState() override { return {orderIndex}; }
    void RestoreState(const WallOrderData& state) override { ApplyNewOrder(state.orderIndex); }

    void ApplyNewOrder(int index) {
        orderIndex = index;
        sortingGroup->SetSortingOrder(index);
        const float z = GlobalParams::Params().zAxisIncrement * static_cast<float>(index);
        TransformExtensions::SetZPosition(selfItem->GetEntity(), z);
    }

    Ref<SortingGroup> sortingGroup;
    /// Added for the item picked up last only.
    int baseSortingGroupNumber = 0;
    int orderIndex = 0;
};

class DragActionUpdateSortOrderForCeilingLamps : public DragActionUpdateSortOrderForBase {};
class DragActionUpdateSortOrderForRug : public DragActionUpdateSortOrderForBase {};
class DragActionUpdateSortOrderForWall : public DragActionUpdateSortOrderForBase {};

ENGINE_REGISTER(DragActionUpdateSortOrder);
ENGINE_REGISTER(DragActionUpdateSortOrderForCeilingLamps);
ENGINE_REGISTER(DragActionUpdateSortOrderForRug);
ENGINE_REGISTER(DragActionUpdateSortOrderForWall);

}  // namespace rozized
