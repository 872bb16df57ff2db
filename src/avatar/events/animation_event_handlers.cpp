// What the avatar does on the named events of its clips. Those that drive what its items do are answered by the
// themes of the items, through AnimationEventsController::OnClipEvent.

#include "avatar/animation/animation_controller.h"
#include "avatar/animation/checkout_belt.h"
#include "avatar/body/avatar_particles_controller.h"
#include "avatar/events/animation_events_controller.h"
#include "avatar/events/event_actions.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/hands/hand_placement_sorting_order_controller.h"
#include "items/drag/item_draggable.h"

namespace rozized {
namespace {

using Events = AnimationEventsController;

// The step is a template argument, so that each belt event becomes a plain function that fits the
// table's Handler pointer. The avatar and the definition play no part in it.
template <void (ICheckoutBelt::*Step)()>
void OnConveyer(Events&, AnimationData&) {
    // Without a current belt the event does nothing.
    if (ICheckoutBelt* conveyer = ICheckoutBelt::Current()) (conveyer->*Step)();
}

}  // namespace

// OnEventCalled looks names up here and raises OnClipEvent just for those that it doesn't find, so
// a name added to this table no longer reaches the themes of the items. Larger events go through
// Run, which makes the action on first use and calls its Execute.
const std::unordered_map<std::string_view, Events::Handler>& Events::Handlers() {
    using Data = AnimationData;
    // Built once and shared by all avatars, so handlers get the avatar as an argument and capture
    // nothing. The keys are views of string literals, which live as long as the program. As for
    // layers, with 10 parts FrontLayer is 50, so "item_top" puts the right hand at 51, "item_mid"
    // at 40 and "item_bottom" at 1.
    static const std::unordered_map<std::string_view, Handler> handlers{
        {"particles_on",
         [](Events& self, Data& data) {
             // The definition may have no item bound for this avatar.
             if (ItemBase* item = self.GetItemBase(data)) item->PlayParticles();
         }},
        {"particles_off",
         [](Events& self, Data& data) {
             if (ItemBase* item = self.GetItemBase(data)) item->StopParticles();
         }},
        {"character_particles_on", [](Events& self, Data& data) { self.particles->PlayParticle(data.AnimationName); }},
        {"character_particles_off", [](Events& self, Data& data) { self.particles->StopParticle(data.AnimationName); }},
        {"blink_disable", [](Events& self, Data&) { self.Animations().StopAnimation(TrackName::Blink); }},
        {"pet_animation", [](Events& self, Data&) { self.PlayPettedAnimation(); }},

        {"layer_change_0", &Run<EventHandleLayerChange>},
        {"layer_change_1",
         [](Events& self, Data& data) { self.GetAction<EventHandleLayerChange>().HandleLayerChangeEvent(data, 1); }},
        {"reset_layers", [](Events& self, Data& data) { self.ResetLayers(&data, true); }},
        {"item_top",
         [](Events& self, Data&) { self.Hands().RightHandSortingGroup().SetSortingOrder(self.FrontLayer() + 1); }},
        {"item_mid",
         [](Events& self, Data&) { self.Hands().RightHandSortingGroup().SetSortingOrder(BETWEEN_ARM_AND_BODY_LAYER); }},
        {"item_bottom",
         [](Events& self, Data&) { self.Hands().RightHandSortingGroup().SetSortingOrder(RIGHT_HAND_LAYER); }},

        {"switch_hand", [](Events& self, Data& data) { self.Hands().SwitchItemsHands(data); }},
        {"set_bottom_pivot",
         [](Events& self, Data& data) {
             // The pivot holds until the definition is interrupted or finished, when
             // OnInterruptedOrFinished places the item again without naming one.
             AvatarItemsController::FixItemPositionInHand(self.GetItemBase(data), HandPlacementPivot::Bottom);
         }},
        {"set_center_pivot",
         [](Events& self, Data& data) {
             AvatarItemsController::FixItemPositionInHand(self.GetItemBase(data), HandPlacementPivot::Center);
         }},
        {"set_top_pivot",
         [](Events& self, Data& data) {
             AvatarItemsController::FixItemPositionInHand(self.GetItemBase(data), HandPlacementPivot::Top);
         }},

        {"throw", &Run<EventThrowItem>},
        {"destroy_spawned_item", &Run<EventDestroySpawnedItem>},
        {"spawn_linked_items", &Run<EventSpawnLinkedItems>},
        {"play_music_instrument", &Run<EventStartPlayingMusicInstrument>},
        {"stop_music_instrument", &Run<EventStopPlayingMusicInstrument>},

        {"scan_item", &OnConveyer<&ICheckoutBelt::ScanItem>},
        {"item_take_left", &OnConveyer<&ICheckoutBelt::TakeItemLeft>},
        {"item_take_right", &OnConveyer<&ICheckoutBelt::TakeItemRight>},
        {"item_drop_left",
         [](Events& self, Data&) {
             // With a belt present the drop is left to it, and the return keeps the hand from
             // being emptied here as well.
             if (ICheckoutBelt* conveyer = ICheckoutBelt::Current()) return conveyer->DropItemLeft();
             // Without a belt, whatever the left arm holds is simply removed.
             self.Hands().RemoveItemsFromHand(AnimatedBodyPart::LeftArm);
         }},
    };
    return handlers;
}

}  // namespace rozized
