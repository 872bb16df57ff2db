// The conditions that definitions can list. Only content names them.

#include "actions/chemistry/chemistry_actions.h"
#include "actions/food/action_cook.h"
#include "actions/food/action_cut.h"
#include "actions/food/action_liquid_fill.h"
#include "avatar/animation/animation_controller.h"
#include "avatar/hands/items_animations_conditions.h"
#include "avatar/saving/savable_avatar.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"

namespace rozized {
namespace {

using Items = std::vector<ItemBase*>;

/// Paper and a tool: two different things that both have an animation of the craft.
bool HoldsToolAndMaterial(const Items& held, bool (*isOfCraft)(AnimationName)) {
    // The size test has to come first, because the next test reads the first two entries. Two
    // copies of one prefab are refused: two sheets of paper make no pair.
    if (held.size() < 2 || held[0]->PrefabName() == held[1]->PrefabName()) return false;
    // The name test covers the first two items, but this one covers the whole list. A third held
    // item without a matching animation therefore makes the condition fail.
    return std::ranges::all_of(held, [&](const ItemBase* item) {
        return std::ranges::any_of(item->InteractionAnimations(),
                                   [&](const auto& data) { return isOfCraft(data->AnimationName); });
    });
}

}  // namespace

class AnimationConditionCanDrink : public AnimationConditionBase {
    bool IsAvailable(const Items&, ItemBase& item) const override {
        const auto* fill = item.GetActionOfType<ActionLiquidFill>();
        // An item without a fill action counts as drinkable. With one, the content decides: a
        // filled cup passes, an empty cup fails, and so does a cup that holds a chemical liquid.
        return !fill || (fill->HasLiquid() && !fill->HasChemicalLiquid());
    }
};
ENGINE_REGISTER(AnimationConditionCanDrink);

class AnimationConditionDrinkEmpty : public AnimationConditionBase {
    bool IsAvailable(const Items&, ItemBase& item) const override {
        // Asks the shared helper rather than the fill action, so the meaning of "empty" here
        // follows whatever the helper decides.
        return !ItemsAnimationsConditions::HasLiquid(item);
    }
};
ENGINE_REGISTER(AnimationConditionDrinkEmpty);

class AnimationConditionDough : public AnimationConditionBase {
    bool IsAvailable(const Items&, ItemBase& item) const override {
        const auto* cook = item.GetActionOfType<ActionCook>();
        // The cook state takes precedence over the dough action. An item with both stops counting
        // as dough once it leaves Raw; the dough action is consulted only when there is no cook
        // action.
        return cook ? cook->CurrentCookState() == CookState::Raw : item.HasActionOfType<ActionFormDough>();
    }
};
ENGINE_REGISTER(AnimationConditionDough);

class AnimationConditionHasToothbrush : public AnimationConditionBase {
    bool IsAvailable(const Items& held, ItemBase&) const override {
        // The brush may be in either place in the list, and the other item is not checked here. A
        // brush held alone is refused by the size test.
        return held.size() >= 2 && std::ranges::any_of(held, [](const ItemBase* item) {
                   return FindAnimation(item->InteractionAnimations(), AnimationName::ItemBrushingTeeth) != nullptr;
               });
    }
};
ENGINE_REGISTER(AnimationConditionHasToothbrush);

class AnimationConditionPouringFlask : public AnimationConditionBase {
    bool IsAvailable(const Items& held, ItemBase& current) const override {
        // Needs two flasks that count. The current item counts even when it provides chemistry,
        // while another such provider does not. Current plus a plain flask gives 2 and passes;
        // current plus a provider gives 1 and fails.
        return std::ranges::count_if(held, [&](const ItemBase* item) {
                   return FindAnimation(item->InteractionAnimations(), AnimationName::PouringFlask) &&
                          (item == &current || !item->HasActionOfType<ActionChemistryProvide>());
               }) > 1;
    }
};
ENGINE_REGISTER(AnimationConditionPouringFlask);

class AnimationConditionCuttingPaper : public AnimationConditionBase {
    bool IsAvailable(const Items& held, ItemBase&) const override {
        return HoldsToolAndMaterial(held, &IsPaperCutoutAnimation);
    }
};
ENGINE_REGISTER(AnimationConditionCuttingPaper);

class AnimationConditionDrawingPaper : public AnimationConditionBase {
    bool IsAvailable(const Items& held, ItemBase&) const override {
        return HoldsToolAndMaterial(held, &IsDrawingOnPaperAnimation);
    }
};
ENGINE_REGISTER(AnimationConditionDrawingPaper);

class AnimationConditionTrackIsEmpty : public AnimationConditionBase {
public:
    static void Describe(engine::Type<AnimationConditionTrackIsEmpty>& type) {
        type.Field("trackName", &AnimationConditionTrackIsEmpty::trackName).Required();
    }

private:
    bool IsAvailable(const Items&, ItemBase& item) const override {
        // Climbs from the item to its container, to the item which owns that container, and to the
        // savable behind it. The chain gives null when the item lies loose or when its holder is
        // no avatar.
        const ItemBase* holder = item.IsInsideContainer() ? item.GetParentContainer()->SelfItem() : nullptr;
        auto* avatar = holder ? dynamic_cast<SavableAvatar*>(holder->GetSavableItem()) : nullptr;
        // Without an avatar there is no track that could be busy, so the condition holds. With
        // one, an animation on the named track makes it fail.
        return !avatar || !avatar->GetAnimationController().IsAnimationPlaying(trackName);
    }

    TrackName trackName = TrackName::None;
};
ENGINE_REGISTER(AnimationConditionTrackIsEmpty);

}  // namespace rozized
