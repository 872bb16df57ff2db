// The start and end actions that definitions can list. Only content names them.

#include "actions/tap/click_action_state_changer.h"
#include "actions/tap/state_changer_kinds.h"
#include "avatar/animation/animation_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "foundation/helpers/transform_extensions.h"
#include "items/drag/item_draggable.h"
#include "items/drag/tap_reaction.h"
#include "items/rotation/action_match_avatar_direction.h"

namespace rozized {

// Sends the item's tap reaction to the configured state, provided that the reaction is a
// ClickActionStateChanger. Items with another tap reaction stay as they are.
class AnimationActionChangeState : public AnimationActionBase {
public:
    static void Describe(engine::Type<AnimationActionChangeState>& type) {
        type.Field("state", &AnimationActionChangeState::state);
    }

private:
    void ExecuteAction(ItemBase* item, SavableAvatar&, AnimationData&) const override {
        if (auto* changer = TapReactionOf<ClickActionStateChanger>(item)) changer->SetClickState(state, false);
    }

    int state = 0;
};
ENGINE_REGISTER(AnimationActionChangeState);

class AnimationActionSetRandomStateToggle : public AnimationActionBase {
public:
    static void Describe(engine::Type<AnimationActionSetRandomStateToggle>& type) {
        type.Field("shouldReset", &AnimationActionSetRandomStateToggle::shouldReset);
    }

private:
    // The reset returns before the random pick, so one listed action does one or the other.
    // Resetting and then picking at random takes two entries in the definition, the one with
    // shouldReset first.
    void ExecuteAction(ItemBase* item, SavableAvatar&, AnimationData&) const override {
        auto* toggle = TapReactionOf<ClickActionRandomStateToggle>(item);
        if (!toggle) return;
        if (shouldReset) return toggle->ResetStates();
        toggle->ExecuteRandomState();
    }

    bool shouldReset = false;
};
ENGINE_REGISTER(AnimationActionSetRandomStateToggle);

// Switches the followers off and keeps no record of it, so whatever needs them again has to switch
// them on itself.
class AnimationActionDisableBoneFollowers : public AnimationActionBase {
    void ExecuteAction(ItemBase*, SavableAvatar& avatar, AnimationData&) const override {
        avatar.GetItemController().EnableBoneFollowers(false);
    }
};
ENGINE_REGISTER(AnimationActionDisableBoneFollowers);

class AnimationActionDropBigItems : public AnimationActionBase {
    void ExecuteAction(ItemBase*, SavableAvatar& avatar, AnimationData&) const override {
        avatar.GetItemController().TryDropBigItems();
    }
};
ENGINE_REGISTER(AnimationActionDropBigItems);

class AnimationActionDropItemsFromOtherHand : public AnimationActionBase {
    void ExecuteAction(ItemBase*, SavableAvatar& avatar, AnimationData& data) const override {
        using enum AnimatedBodyPart;
        // The hand that plays the animation keeps its items. Data for LeftArm empties RightArm;
        // data for RightArm, or for a body part that is no arm, empties LeftArm.
        avatar.GetItemController().RemoveItemsFromHand(data.AnimatedBodyPart == LeftArm ? RightArm : LeftArm);
    }
};
ENGINE_REGISTER(AnimationActionDropItemsFromOtherHand);

class AnimationActionDropStackedItems : public AnimationActionBase {
    void ExecuteAction(ItemBase* item, SavableAvatar& avatar, AnimationData& data) const override {
        if (!item) return;
        item->DropStackedItemsWithOffset({2.2f, -3.2f});
        if (data.AnimationName != AnimationName::ItemToothpaste) return;
        // Toothpaste is used together with a brush, which is looked up by its own animation
        // because the action is handed just one item. The two stacks drop to opposite sides: x is
        // 2.2 for the first item and -2 for the brush. Without an active brush the first drop is
        // all that happens.
        if (ItemBase* brush = avatar.GetItemController().GetActiveItem(AnimationName::ItemBrushingTeeth)) {
            brush->DropStackedItemsWithOffset({-2, -3});
        }
    }
};
ENGINE_REGISTER(AnimationActionDropStackedItems);

class AnimationActionInvertDirection : public AnimationActionBase {
    void ExecuteAction(ItemBase* item, SavableAvatar&, AnimationData&) const override {
        if (!item) return;
        // An item that follows the avatar's direction turns itself, and the return keeps its scale
        // from being changed on top of that.
        if (auto* facing = item->GetActionOfType<ActionMatchAvatarDirection>()) return facing->ChangeDirection();
        // Taking the absolute value first makes the result the same however often the action runs:
        // 1.5 becomes -1.5, and -1.5 stays -1.5.
        TransformExtensions::SetScaleX(item->GetEntity(), -std::abs(item->GetEntity().LocalScale().x));
    }
};
ENGINE_REGISTER(AnimationActionInvertDirection);

class AnimationActionStopAnimationTrack : public AnimationActionBase {
public:
    static void Describe(engine::Type<AnimationActionStopAnimationTrack>& type) {
        type.Field("animationTrack", &AnimationActionStopAnimationTrack::animationTrack).Required();
    }

private:
    void ExecuteAction(ItemBase*, SavableAvatar& avatar, AnimationData&) const override {
        // Goes by the track alone, so it stops whatever plays there, not just the animation that
        // listed this action.
        avatar.GetAnimationController().StopAnimation(animationTrack);
    }

    TrackName animationTrack = TrackName::None;
};
ENGINE_REGISTER(AnimationActionStopAnimationTrack);

}  // namespace rozized
