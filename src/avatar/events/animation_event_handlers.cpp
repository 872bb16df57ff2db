// What each named event of the avatar's clips does.

#include "actions/food/action_cut.h"
#include "actions/world/action_replace_item_by_animation.h"
#include "analytics/events/zent_beacon_wrapper.h"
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

void FormDough(ItemBase* item, AnimationName name) {
    if (!item) return;
    if (auto* dough = item->GetActionOfType<ActionFormDough>()) {
        dough->SpawnFormedDough(true);
        ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, "created_raw_bun_with_animation"});
    }
    if (auto* replace = item->GetActionOfType<ActionReplaceItemByAnimation>()) replace->ReplaceItem(name);
}

template <void (ICheckoutBelt::*Step)()>
void OnConveyer(Events&, AnimationData&) {
    if (ICheckoutBelt* conveyer = ICheckoutBelt::Current()) (conveyer->*Step)();
}

}  // namespace

const std::unordered_map<std::string_view, Events::Handler>& Events::Handlers() {
    using Data = AnimationData;
    static const std::unordered_map<std::string_view, Handler> handlers{
        {"destroy", [](Events& self, Data& data) { self.DestroyItem(self.GetItemBase(data)); }},
        {"dough", [](Events& self, Data& data) { FormDough(self.GetItemBase(data), data.AnimationName); }},
        {"particles_on",
         [](Events& self, Data& data) {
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

        {"add_dressup_item", &Run<EventAddDressUpItem>},
        {"apply_dressup_item",
         [](Events& self, Data& data) {
             Run<EventAddDressUpItem>(self, data);
             ItemBase* spawned = std::exchange(self.spawnedDestroyableItem, nullptr);
             self.DestroyItem(spawned ? spawned : self.GetItemBase(data));
         }},
        {"remove_dressup_item", &Run<EventRemoveDressUpItem>},
        {"apply_color", &Run<EventApplyColor>},
        {"set_brush_color", &Run<EventSetBrushColor>},

        {"throw", &Run<EventThrowItem>},
        {"replace_item", &Run<EventReplaceItem>},
        {"pour_liquid", &Run<EventPourLiquid>},
        {"spawn_item_left", &Run<EventSpawnItemLeft>},
        {"destroy_spawned_item", &Run<EventDestroySpawnedItem>},
        {"spawn_linked_items", &Run<EventSpawnLinkedItems>},
        {"play_item_anim", &Run<EventPlayItemAnimation>},
        {"stop_item_anim",
         [](Events& self, Data& data) { self.GetAction<EventPlayItemAnimation>().OnAnimationOver(data); }},
        {"play_music_instrument", &Run<EventStartPlayingMusicInstrument>},
        {"stop_music_instrument", &Run<EventStopPlayingMusicInstrument>},

        {"scan_item", &OnConveyer<&ICheckoutBelt::ScanItem>},
        {"item_take_left", &OnConveyer<&ICheckoutBelt::TakeItemLeft>},
        {"item_take_right", &OnConveyer<&ICheckoutBelt::TakeItemRight>},
        {"item_drop_left",
         [](Events& self, Data&) {
             if (ICheckoutBelt* conveyer = ICheckoutBelt::Current()) return conveyer->DropItemLeft();
             self.Hands().RemoveItemsFromHand(AnimatedBodyPart::LeftArm);
         }},
    };
    return handlers;
}

}  // namespace rozized
