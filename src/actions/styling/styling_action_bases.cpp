/*
 * Holds what the styling actions share: particles and limited analytics for the tools, and
 * category checks and dressing for the avatars that receive them. A tool's TrackOnce sends a
 * report and then shuts its helper, which opens again when the tool's item is placed. Receivers
 * use ContainsCategory to refuse pieces and WearIfNew to learn whether the outfit really changed.
 */
#include "actions/styling/styling_action_bases.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "dressup/outfit/attachments_handler.h"
#include "foundation/helpers/collection_extensions.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

void TrackOnceHelper::SendAnalytics(Category category) {
    static const engine::OrderedMap<Category, const char*> stats{
        {Category::Eyeshadow, Stats::CHANGED_EYE_SHADOWS_COLOR},
        {Category::Brows, Stats::CHANGED_EYEBROWS_COLOR},
        {Category::Face_Paint, Stats::CHANGED_BLUSH_COLOR},
        {Category::Mouth, Stats::CHANGED_LIPS_COLOR},
        {Category::Eyelashes, Stats::CHANGED_EYE_LASHES_COLOR}};
    // A category outside the map, such as Iris, sends nothing, so callers need not filter.
    if (const auto* stat = stats.Find(category)) {
        ZentBeaconWrapper::SendCustomEvent(PlayTimeEventInfo(SubCategories::INTERACTIONS, *stat));
    }
}

void TrackOnceHelper::DisableTracking(ItemBase& item) {
    canTrack = false;
    // Drops the handler of the previous round first; otherwise each report would leave one more on
    // the item.
    item.OnItemPlaced.Remove(rearming);
    // The handler keeps a pointer to this helper, so the helper must stay at its address while it
    // is registered.
    rearming = item.OnItemPlaced.Add(item, [this] { canTrack = true; });
}

void StylingToolAction::Describe(engine::Type<StylingToolAction>& type) {
    type.Base<ActionBase>();
    type.Field("interactParticleSystem", &StylingToolAction::interactParticleSystem);
}

void StylingToolAction::StartAction(ItemBase&) {
    if (interactParticleSystem) interactParticleSystem->Play();
}

void StylingToolAction::StopAction(ItemBase&) {
    if (interactParticleSystem) interactParticleSystem->Stop();
}

void StylingToolAction::TrackOnce(const std::function<void()>& send) {
    // A tool carried over three avatars in one go reports the first only. The flag covers the
    // whole tool, not each kind of event: whichever report comes first blocks the others until the
    // item is placed.
    if (!trackOnceHelper.CanTrackAnalytics()) return;
    send();
    trackOnceHelper.DisableTracking(*selfItem);
}

void OutfitReceiverAction::Describe(engine::Type<OutfitReceiverAction>& type) {
    type.Base<ActionBase>();
    type.Field("attachmentsHandler", &OutfitReceiverAction::attachmentsHandler).Wire(engine::Wiring::Nearby).Required();
    type.Field("receivingItemCategories", &OutfitReceiverAction::receivingItemCategories).Required();
}

bool OutfitReceiverAction::ContainsCategory(Category category) const {
    return CollectionExtensions::Contains(receivingItemCategories, category);
}

// Compares by item ID. Callers use the result to decide on side effects: saving the piece, or
// using up the shaving foam.
bool OutfitReceiverAction::WearIfNew(ItemBaseSO& item) {
    if (attachmentsHandler->IsItemSelected(item.ItemID())) return false;
    attachmentsHandler->Wear(item);
    return true;
}

}  // namespace rozized
