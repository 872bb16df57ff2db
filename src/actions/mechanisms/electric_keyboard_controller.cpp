/*
 * Ties the top, the seat, the overlap box and the picture of a folding keyboard to the state of
 * its lid. Show applies a state to all four, at the start and on each later change of the lid. In
 * return the seat acts on the lid: an avatar sitting there blocks it, so the keyboard cannot be
 * folded up by a tap under the player.
 */
#include "actions/tap/click_action_state_changer.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/placement/spot_placements.h"

namespace rozized {

using namespace engine;

/// A keyboard that folds out. Only then does it take things on its top and a player on its seat.
class ElectricKeyboardController : public Component {
public:
    static void Describe(Type<ElectricKeyboardController>& type) {
        using Self = ElectricKeyboardController;
        type.Field("clickActionStateChanger", &Self::lid).Wire(Wiring::Nearby).Required();
        type.Field("visualTransform", &Self::visualTransform).Required();
        type.Field("placementStackable", &Self::top).Wire(Wiring::Nearby).Required();
        type.Field("placementSpecificSpotWithDirection", &Self::seat).Wire(Wiring::Nearby).Required();
        type.Field("closedPosition", &Self::closedPosition);
        type.Field("openPosition", &Self::openPosition);
        type.Field("overlapCollider", &Self::overlapCollider).Wire(Wiring::Nearby).Required();
        type.Field("closedOverlapColliderOffset", &Self::closedOffset);
        type.Field("closedOverlapColliderScale", &Self::closedSize);
        type.Field("openOverlapColliderOffset", &Self::openOffset);
        type.Field("openOverlapColliderScale", &Self::openSize);
    }

private:
    static constexpr int kClosed = 0, kOpen = 1;

    // Before the start, so as to hear of a player whom the save system puts back on the seat.
    void OnCreate() override {
        seat->Container()->OnItemPlaced.Add(this, [this](ItemBase& item) {
            if (item.IsAvatar()) lid->SetBlockInteraction(true);
        });
        // Frees the lid again when the seat is left; the listener takes no account of which item
        // went.
        seat->Container()->OnItemRemoved.Add(this, [this] { lid->SetBlockInteraction(false); });
    }

    void OnStart() override {
        // The event tells only of changes, so the state that the lid already has at the start is
        // applied by hand right after.
        lid->OnClickStateChanged.Add(this, [this](int state, bool) { Show(state); });
        Show(lid->CurrentState());
    }

    void Show(int state) {
        // A lid state other than 0 or 1 leaves the keyboard as it was.
        if (state != kOpen && state != kClosed) return;
        const bool open = state == kOpen;
        // Both places are blocked before their items are sent off, so that a closed keyboard
        // already refuses them when they look for a new place.
        top->SetBlockInteraction(!open);
        seat->SetBlockInteraction(!open);
        if (!open) {
            ThrowOff(*top->Container());
            ThrowOff(*seat->Container());
        }
        // The box follows the fold, so the space that the keyboard takes up matches what is seen.
        overlapCollider->SetBox(open ? openSize : closedSize, open ? openOffset : closedOffset);
        // The two positions hold only x and y; the local z becomes 0 in either state.
        visualTransform->SetLocalPosition({open ? openPosition : closedPosition, 0});
    }

    static void ThrowOff(const ItemsContainer& container) {
        for (ItemBase* item : container.GetAllItemsInside(false)) item->FindNewPlacement();
    }

    Ref<ClickActionStateChanger> lid;
    Ref<Entity> visualTransform;
    Ref<PlacementStackable> top;
    Ref<PlacementSpecificSpotWithDirection> seat;
    Vec2 closedPosition{0}, openPosition{0};
    Ref<OverlapCollider> overlapCollider;
    Vec2 closedOffset{0}, closedSize{0}, openOffset{0}, openSize{0};
};

ENGINE_REGISTER(ElectricKeyboardController);

}  // namespace rozized
