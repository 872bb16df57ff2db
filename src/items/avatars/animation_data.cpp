/*
 * Registers the fields of an animation definition and answers questions about it from its lists of
 * conditions, settings and actions. One definition serves many avatars, so whatever belongs to a
 * single avatar is either passed in by the caller or kept in a map under that avatar's id.
 * Starting and ending an animation each run their own list of actions, and the caller decides
 * when.
 */
#include "items/avatars/animation_data.h"

#include "items/avatars/animation_settings.h"
#include "items/avatars/avatar_body.h"
#include "items/avatars/category.h"
#include "platform/render/sprite.h"

namespace rozized {

ENGINE_REGISTER(AnimationData);

void LinkedItemsData::Describe(engine::Type<LinkedItemsData>& type) {
    type.Field("ItemPrefab", &LinkedItemsData::ItemPrefab);
    type.Field("AnimateBodyPart", &LinkedItemsData::AnimateBodyPart);
}

void SkeletonPartData::Describe(engine::Type<SkeletonPartData>& type) {
    type.Field("PartName", &SkeletonPartData::PartName).Required();
    type.Field("Action", &SkeletonPartData::Action);
}

// The registered names are strings of their own, so renaming a member does not change them. The
// avatar bindings are left out because SetItemBase fills them at run time.
void AnimationData::Describe(engine::Type<AnimationData>& type) {
    type.Field("CanLoop", &AnimationData::CanLoop);
    type.Field("AnimatedBodyPart", &AnimationData::AnimatedBodyPart);
    type.Field("TrackName", &AnimationData::TrackName).Required();
    type.Field("AnimationName", &AnimationData::AnimationName).Required();
    type.Field("ExcludedCategories", &AnimationData::ExcludedCategories);
    type.Field("IncompatibleStates", &AnimationData::IncompatibleStates);
    type.Field("SoftFollow", &AnimationData::SoftFollow);
    type.Field("VerticalRotation", &AnimationData::VerticalRotation);
    type.Field("VisibleInAnimationSelection", &AnimationData::VisibleInAnimationSelection);
    type.Field("SkeletonPartData", &AnimationData::SkeletonPartData);
    type.Field("SkeletonPartDictionary", &AnimationData::SkeletonPartDictionary);
    type.Field("RandomAnimations", &AnimationData::RandomAnimations);
    type.Field("SpawnLinkedItems", &AnimationData::SpawnLinkedItems);
    type.Field("animationConditions", &AnimationData::animationConditions);
    type.Field("actionsOnStart", &AnimationData::actionsOnStart);
    type.Field("actionsOnEnd", &AnimationData::actionsOnEnd);
    type.Field("customSettings", &AnimationData::customSettings);
    type.Field("showLoopIcon", &AnimationData::showLoopIcon);
    type.Field("showFullIcon", &AnimationData::showFullIcon);
    type.Field("Icon", &AnimationData::Icon);
    type.Field("MainAnimationName", &AnimationData::MainAnimationName).Required();
    type.Field("SkinNames", &AnimationData::SkinNames);
}

bool AnimationData::CanBeShownInSelection() const {
    // The icon is tested before its name is read. An icon named "Knob" counts the same as having
    // none.
    return VisibleInAnimationSelection && Icon && Icon->Name() != "Knob";
}

// An empty list rules out no state, and a state listed twice makes no difference.
bool AnimationData::IsIncompatibleWith(AvatarState state) const {
    return std::ranges::count(IncompatibleStates, state) > 0;
}

// For this and the next two questions, the presence of the setting is the whole answer; no value
// is read from it.
bool AnimationData::SkipStartEndAnimation() const { return HasSettingOfType<AnimationSettingSkipStartEnd>(); }

bool AnimationData::PersistOnDrag() const { return HasSettingOfType<AnimationSettingPersistOnDrag>(); }

bool AnimationData::HoldWithBothHands() const { return HasSettingOfType<AnimationSettingHoldWithBothHands>(); }

// Every condition has to agree, and the check stops at the first that refuses. With no conditions
// the animation is available.
bool AnimationData::IsAnimationAvailable(const std::vector<ItemBase*>& heldItems, ItemBase& currentItem) const {
    return std::ranges::all_of(animationConditions,
                               [&](const auto& condition) { return condition->IsAvailable(heldItems, currentItem); });
}

// Runs the actions in list order. The item is handed on as it came, null included, so an action
// has to allow for that. Each action also receives this definition itself, not a copy: a change
// made to it is seen by every avatar that shares it.
void AnimationData::ActivateActionsOnStart(ItemBase* item, SavableAvatar& avatar) {
    for (const auto& action : actionsOnStart) action->ExecuteAction(item, avatar, *this);
}

// Nothing here records whether the start actions ran, so pairing the two calls is up to the
// caller.
void AnimationData::ActivateActionsOnEnd(ItemBase* item, SavableAvatar& avatar) {
    for (const auto& action : actionsOnEnd) action->ExecuteAction(item, avatar, *this);
}

// A second call with the same id replaces the earlier item, while bindings under other ids stay as
// they are.
void AnimationData::SetItemBase(engine::Ref<ItemBase> item, const std::string& avatarId) {
    avatarItems[avatarId] = std::move(item);
}

ItemBase* AnimationData::GetItemBase(const std::string& avatarId) const {
    // Looks up without inserting, so asking about an unknown avatar gives null and adds no entry.
    const auto bound = avatarItems.find(avatarId);
    return bound == avatarItems.end() ? nullptr : bound->second.Get();
}

// The dictionary holds offsets from the part's usual layer, not layers themselves. If the usual
// index is 5, an entry of -2 gives 3, and no entry leaves 5.
int AnimationData::GetSkeletonPartIndex(SkeletonPartName part) const {
    const int* offset = SkeletonPartDictionary.Find(part);
    return GetLayerIndex(part) + (offset ? *offset : 0);
}

}  // namespace rozized
