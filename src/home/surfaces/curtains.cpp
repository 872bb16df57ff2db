/*
 * Hangs curtains on holders and keeps one item for each holder id. A controller carries a holder
 * id and a look; dropping it on a holder, loading a record or starting up passes the id to the
 * manager, which discards the item that held the place before. Starting a drag gives the place up
 * again. A record read before the start is only stored, and Initialize applies it once; a later
 * one takes effect at once.
 */
#include "home/surfaces/curtains.h"

#include "home/surfaces/action_customizable.h"
#include "home/surfaces/decor_piece.h"
#include "items/drag/drag_controller.h"
#include "items/model/item_base.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(CurtainsHolder);
ENGINE_REGISTER(CurtainsController);
ENGINE_REGISTER(CurtainsManager);

void CurtainsHolder::Describe(Type<CurtainsHolder>& type) {
    type.Field("curtainsType", &CurtainsHolder::curtainsType);
    type.Field("flipOrientation", &CurtainsHolder::flipOrientation);
    type.Field("placeSpot", &CurtainsHolder::placeSpot).Wire(Wiring::Self);
    type.Field("id", &CurtainsHolder::id).Required();
}

void CurtainsHolder::OnValidate(Problems& problems) {
    if (id.size() != ID_LENGTH) problems.Report(fmt::format("CurtainsHolder id '{}' is not {} long", id, ID_LENGTH));
}

Vec2 CurtainsHolder::PlacePos() const { return Vec2(placeSpot ? placeSpot->Position() : Position()); }

void CurtainsSaveData::Describe(Type<CurtainsSaveData>& type) {
    // These strings are the keys of the saved record, so records written under them need them
    // unchanged.
    type.Field("<HolderID>k__BackingField", &CurtainsSaveData::HolderID);
    type.Field("<ActiveType>k__BackingField", &CurtainsSaveData::ActiveType);
}

void CurtainsController::CurtainsObjects::Describe(Type<CurtainsObjects>& type) {
    type.Field("curtainsType", &CurtainsObjects::curtainsType);
    type.Field("objects", &CurtainsObjects::objects);
}

void CurtainsController::CurtainsObjects::SetActiveStateByType(CurtainsType type) const {
    for (const auto& object : objects) {
        if (object) object->SetActive(type == curtainsType);
    }
}

void CurtainsController::Describe(Type<CurtainsController>& type) {
    type.Field("selfItem", &CurtainsController::selfItem).Wire(Wiring::Parents).Required();
    type.Field("dragController", &CurtainsController::dragController).Wire(Wiring::Nearby).Required();
    type.Field("flipController", &CurtainsController::flipController).Wire(Wiring::Nearby).Required();
    type.Field("curtainsObjects", &CurtainsController::curtainsObjects).Required();
}

void CurtainsController::OnValidate(Problems& problems) {
    // Runs over the kinds, not the entries: curtains with looks for Front and Side alone are
    // reported once, for SingleFront.
    for (const CurtainsType kind : EnumValues<CurtainsType>()) {
        if (std::ranges::none_of(curtainsObjects, [&](const auto& each) { return each.curtainsType == kind; })) {
            problems.Report(fmt::format("CurtainsObjects for {} is not defined!", EnumName(kind)));
        }
    }
}

void CurtainsController::OnCreate() {
    dragController->OnDraggingStarted.Add(WhileEnabled(this), &CurtainsController::OnDraggingStarted);
}

namespace {

CurtainsManager* CurtainsHere() {
    const IHomeRoom* room = IHomeRoom::Current();
    return room ? room->Curtains() : nullptr;
}

}  // namespace

void CurtainsController::Initialize() {
    // What follows applies the values a record may have stored before the start; with no id
    // stored, only the look is switched.
    if (std::exchange(initialized, true)) return;
    UpdateHolderID(holderID);
    UpdateActiveCurtainsType(activeCurtainsType);
}

void CurtainsController::OnDraggingStarted() {
    if (auto* manager = CurtainsHere()) manager->RemoveCurtains(holderID);
    // Off the holder the curtains show the look of the first entry, whatever kind they hung as.
    if (!curtainsObjects.empty()) UpdateActiveCurtainsType(curtainsObjects.front().curtainsType);
}

void CurtainsController::AddToHolder(const CurtainsHolder& holder) {
    flipController->ChangeOrientation(holder.FlipOrientation());
    UpdateHolderID(holder.ID());
    UpdateActiveCurtainsType(holder.GetCurtainsType());
}

std::vector<CurtainsType> CurtainsController::GetAllAvailableCurtainsTypes() const {
    std::vector<CurtainsType> types;
    for (const auto& each : curtainsObjects) types.push_back(each.curtainsType);
    return types;
}

void CurtainsController::UpdateHolderID(const std::string& id) {
    // An empty id changes nothing: the present holder stays, and the manager is not asked.
    if (id.empty()) return;
    holderID = id;
    if (auto* manager = CurtainsHere()) manager->AssignCurtains(*selfItem, id);
}

void CurtainsController::UpdateActiveCurtainsType(CurtainsType type) {
    activeCurtainsType = type;
    for (const auto& each : curtainsObjects) each.SetActiveStateByType(type);
}

void CurtainsController::LoadComponentDataFromJSON(const std::string& json) {
    const SavedState<CurtainsSaveData> state(json);
    // Without a value the id is empty and the look stays as it is, so curtains already started
    // keep their holder too.
    const CurtainsSaveData data = state.value.value_or(CurtainsSaveData{{}, activeCurtainsType});
    if (initialized) {
        UpdateStatus(data.HolderID, data.ActiveType);
    } else {
        holderID = data.HolderID;
        activeCurtainsType = data.ActiveType;
    }
    // Thrown last, so that the curtains have a complete state even when the record is damaged.
    state.ThrowIfDamaged();
}

std::string CurtainsController::GetComponentDataJSON() {
    return ToJson(CurtainsSaveData{holderID, activeCurtainsType});
}

void CurtainsManager::Describe(Type<CurtainsManager>&) {}

void CurtainsManager::AssignCurtains(ItemBase& item, const std::string& holderID) {
    if (holderID.empty()) return;
    // The lookup makes an empty entry for a holder not seen before, which then reads as no
    // previous item.
    Ref<ItemBase>& entry = assignedCurtains[holderID];
    ItemBase* previous = entry;
    // The newcomer takes the place before the old item is discarded, so that whatever the
    // discarding sets off finds the new one here. Assigning the same item twice must not discard
    // it, which the next test sees to.
    entry = &item;
    if (!previous || previous == &item || previous->IsBeingDestroyed()) return;
    if (auto* discard = previous->GetActionOfType<ActionCustomizable>()) discard->DiscardItem();
}

void CurtainsManager::RemoveCurtains(const std::string& holderID) {
    if (!holderID.empty()) assignedCurtains.erase(holderID);
}

ItemBase* CurtainsManager::CurtainsOn(const std::string& holderID) const {
    const auto found = assignedCurtains.find(holderID);
    return found == assignedCurtains.end() ? nullptr : found->second.Get();
}

}  // namespace rozized
