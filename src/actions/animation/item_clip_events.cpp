/*
 * Turns named events of an avatar's clips into work on the items in its hands. ItemClipEvents
 * subscribes to the events controller and looks each name up in one table of handlers. Short jobs
 * are plain functions, while longer ones are event actions that the controller supplies by type.
 * One piece of state passes between events: spawn_item_left leaves the new item in
 * spawnedDestroyableItem, and apply_dressup_item takes it out and destroys it.
 */
#include "actions/animation/item_clip_events.h"

#include "actions/animation/item_animation_actions.h"
#include "actions/chemistry/chemistry_actions.h"
#include "actions/drag/drag_actions.h"
#include "actions/food/action_cut.h"
#include "actions/food/action_ingredient_provide_after_time.h"
#include "actions/food/action_ingredient_receive.h"
#include "actions/food/action_liquid_fill.h"
#include "actions/food/click_action_cut.h"
#include "actions/food/item_destroy_controller.h"
#include "actions/spawn/click_action_spawn.h"
#include "actions/styling/styling_event_actions.h"
#include "actions/tap/click_action_replace.h"
#include "actions/tap/click_action_state_changer.h"
#include "actions/world/action_replace_item_by_animation.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "avatar/animation/animation_controller.h"
#include "avatar/events/animation_events_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "items/drag/tap_reaction.h"
#include "items/model/items_container.h"

namespace rozized {
namespace {

using Events = AnimationEventsController;
using Handler = void (*)(Events&, AnimationData&);

// Wraps an event action in a plain function, so that the table can hold it next to the lambdas.
template <class T>
void Run(Events& events, AnimationData& data) {
    events.GetAction<T>().Execute(data);
}

void DestroyItem(AnimationEventsController& events, ItemBase* item) {
    if (!item) return;
    const float floor = events.GetSavableAvatar().Position().y;
    if (auto* fill = item->GetActionOfType<ActionLiquidFill>()) {
        ItemDestroyController::HandleLiquidFillItem(*item, floor, *fill);
    } else if (!item->HasActionOfType<ActionIngredientProvideAfterTime>()) {
        // A bottle that never runs dry when poured stays full when drunk from; anything else is eaten up.
        ItemDestroyController::DestroyFoodItems(*item, floor);
        // The connected items are gathered before the first one goes, so the loop does not depend
        // on links that the destruction breaks. It runs from the last entry to the first.
        const std::vector<ItemBase*> doomed = item->GetAllConnectedItemsHashSet();
        for (auto each = doomed.rbegin(); each != doomed.rend(); ++each) {
            // Has to come before DestroyItem, because the removal that the hands should ignore
            // happens as a result of it.
            events.Hands().IgnoreRemovalOf(**each);
            (*each)->DestroyItem();
        }
    }
    // Reached by each branch, including the one for a bottle that stays whole, so the particle
    // shows for it too.
    events.ShowDestroyParticle();
    events.UpdateItemAnimationsSlots();
}

// The two steps are independent: an item may form dough, be replaced, or do both. The replacement
// goes last, as nothing after it needs the item.
void FormDough(ItemBase* item, AnimationName name) {
    if (!item) return;
    if (auto* dough = item->GetActionOfType<ActionFormDough>()) {
        dough->SpawnFormedDough(true);
        ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, "created_raw_bun_with_animation"});
    }
    if (auto* replace = item->GetActionOfType<ActionReplaceItemByAnimation>()) replace->ReplaceItem(name);
}

void SetOwnAnimation(ItemBase* item, bool playing) {
    if (!item) return;
    // An item with a drag animation uses that, and its state changer is then left alone. Otherwise
    // the changer goes to state 1 for playing and to 0 for stopping.
    if (auto* dragged = item->GetActionOfType<DragPlaySkeletalAnim>()) {
        playing ? dragged->PlayAnimation() : dragged->StopAnimation();
    } else if (auto* changer = TapReactionOf<ClickActionStateChanger>(item)) {
        changer->SetClickState(playing ? 1 : 0, true);
    }
    // Runs in addition to the choice above, and only on the way in: stopping does nothing to this
    // clip.
    auto* own = item->GetActionOfType<ActionPlayItemSkeletalAnimation>();
    if (own && playing) own->PlayItemAnimation();
}

const std::unordered_map<std::string_view, Handler>& Handlers() {
    using Data = AnimationData;
    // Built on the first call and shared by all avatars, so handlers get their state through the
    // parameters. The keys are views, which works because string literals last as long as the
    // program; a key made from a temporary string would dangle.
    static const std::unordered_map<std::string_view, Handler> handlers{
        {"destroy", [](Events& events, Data& data) { DestroyItem(events, events.GetItemBase(data)); }},
        {"dough", [](Events& events, Data& data) { FormDough(events.GetItemBase(data), data.AnimationName); }},

        {"add_dressup_item", &Run<EventAddDressUpItem>},
        {"apply_dressup_item",
         [](Events& events, Data& data) {
             Run<EventAddDressUpItem>(events, data);
             // Taking the pointer out clears it, so a second event cannot destroy the same item
             // again. The dressing comes before this, while the item still exists.
             ItemBase* spawned = std::exchange(events.spawnedDestroyableItem, nullptr);
             // When something was dispensed, that is used up and the dispenser stays. Without it,
             // the held item itself is destroyed.
             DestroyItem(events, spawned ? spawned : events.GetItemBase(data));
         }},
        {"remove_dressup_item", &Run<EventRemoveDressUpItem>},
        {"apply_color", &Run<EventApplyColor>},
        {"set_brush_color", &Run<EventSetBrushColor>},

        {"replace_item", &Run<EventReplaceItem>},
        {"pour_liquid", &Run<EventPourLiquid>},
        {"spawn_item_left", &Run<EventSpawnItemLeft>},
        {"play_item_anim", &Run<EventPlayItemAnimation>},
        {"stop_item_anim",
         [](Events& events, Data& data) { events.GetAction<EventPlayItemAnimation>().OnAnimationOver(data); }},
    };
    return handlers;
}

}  // namespace

ENGINE_REGISTER(ItemClipEvents);

void ItemClipEvents::Describe(engine::Type<ItemClipEvents>& type) {
    type.Field("events", &ItemClipEvents::events).Wire(engine::Wiring::Nearby).Required();
}

// Needs the wired controller already, which is why the subscription is made here.
void ItemClipEvents::OnCreate() { events->OnClipEvent.Add(this, &ItemClipEvents::OnClipEvent); }

void ItemClipEvents::OnClipEvent(const std::string& eventName, AnimationData& data) {
    // A name that the table does not know is passed over silently.
    if (const auto handler = Handlers().find(eventName); handler != Handlers().end()) handler->second(*events, data);
}

void EventSpawnItemLeft::Execute(AnimationData& data) {
    // The left hand is emptied before any check, so it ends up empty even when nothing can be
    // spawned.
    Hands().RemoveItemsFromHand(AnimatedBodyPart::LeftArm);
    ItemBase* item = GetItemBase(data);
    if (!item) return;
    auto* spawner = TapReactionOf<ClickActionSpawn>(item);
    if (!spawner) return engine::LogError("SpawnItem " + item->PrefabName() + ", actionSpawn is null", item);
    const engine::Template<ItemDraggable> prefab = spawner->GetRandomPrefab();
    if (!prefab) return engine::LogError("SpawnItem " + item->PrefabName() + ", itemPrefab is null", item);
    // Remembered until apply_dressup_item takes it. Another spawn before that overwrites the
    // pointer.
    events.spawnedDestroyableItem = &Hands().InstantiateItemInHand(prefab, AnimatedBodyPart::LeftArm);
}

void EventReplaceItem::Execute(AnimationData& data) {
    ItemBase* item = GetSelectedItem(data);
    if (!item) return;
    // Fetched first, because cutting or replacing can take the item out of its container, and the
    // result is searched for there.
    ItemsContainer* container = item->GetParentContainer();
    if (auto* cut = TapReactionOf<ClickActionCut>(item)) cut->ExecuteActionFromOutside();
    if (auto* replace = TapReactionOf<ClickActionReplace>(item)) {
        // Announced before the replacement, so that the hands do not treat the swap as an ordinary
        // removal.
        Hands().IgnoreRemovalOf(*item);
        replace->ExecuteActionFromOutside();
    }
    // The held item is asked before the one in the other hand. The first that can be replaced by
    // animation ends the method, so the search in the container and the slot update below are
    // skipped.
    for (const ItemBase* material : {item, GetItemBaseFromOtherHand(item)}) {
        if (auto* replace = material ? material->GetActionOfType<ActionReplaceItemByAnimation>() : nullptr) {
            return replace->ReplaceItem(data.AnimationName);
        }
    }
    if (container) {
        container->GetEntity().SetEulerAngles({});
        // Walks a copy, since the steps inside may change the container. An item that is on its
        // way out can still be listed and is skipped. With an old item and two halves, the first
        // half becomes the animation's item.
        for (ItemBase* result : container->GetItemsCopy()) {
            if (result->IsBeingDestroyed()) continue;
            data.SetItemBase(result, AvatarId());
            AvatarItemsController::FixItemPositionInHand(result);
            break;
        }
    }
    events.UpdateItemAnimationsSlots();
}

void EventPourLiquid::Execute(AnimationData& data) {
    const ItemBase* item = GetSelectedItem(data);
    if (!item) return;
    ItemIngredientSO* ingredient = nullptr;
    // A bottle that provides its ingredient over time goes before a flask. The bottle's ingredient
    // is only referred to, while the flask's is taken. A flask that gives null ends the event
    // here.
    if (auto* bottle = item->GetActionOfType<ActionIngredientProvideAfterTime>()) {
        ingredient = &bottle->Ingredient();
    } else if (auto* flask = item->GetActionOfType<ActionChemistryHolder>()) {
        ingredient = flask->TakeIngredient();
    }
    if (!ingredient) return;
    const ItemBase* other = GetItemBaseFromOtherHand(item);
    // The target must be a chemistry holder and also be able to receive ingredients. If either is
    // lacking, nothing is added, but the icons are still refreshed.
    if (other && other->HasActionOfType<ActionChemistryHolder>()) {
        if (auto* receiver = other->GetActionOfType<ActionIngredientReceive>())
            receiver->TryToAddIngredient(ingredient);
    }
    events.Animations().GetCategoriesController().UpdateItemCategoriesIcons(true);
}

void EventPlayItemAnimation::Execute(AnimationData& data) {
    // Registers for the end of the animation before anything starts, so that OnAnimationOver can
    // stop what is set going here.
    events.CallWhenOver(*this, data);
    ItemBase* item = GetItemBase(data);
    SetOwnAnimation(item, true);
    SetOwnAnimation(GetItemBaseFromOtherHand(item), true);
}

// Also called by stop_item_anim, so it can run twice for one start. The second run just asks for
// the stopped state again.
void EventPlayItemAnimation::OnAnimationOver(AnimationData& data) {
    ItemBase* item = GetItemBase(data);
    SetOwnAnimation(item, false);
    SetOwnAnimation(GetItemBaseFromOtherHand(item), false);
}

}  // namespace rozized
