/*
 * Lets a tool held against food work on it for a set time and then replaces the food with
 * something else. ToolWorkAction keeps the clock and calls FinishWork when enough time has passed;
 * ActionCut then spawns pieces and ActionFormDough spawns one randomly chosen product. Both
 * spawning methods are public and can also be called without any tool work. In each, the new items
 * are made while the old one still exists, because they take its position and other state, and the
 * old one is destroyed last.
 */
#include "actions/food/action_cut.h"

#include "actions/food/action_cook.h"
#include "actions/world/made_by_tool.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/helpers/collection_extensions.h"
#include "items/effects/effects_manager.h"
#include "items/model/items_container.h"
#include "items/placement/spot_placements.h"

namespace rozized {

ENGINE_REGISTER(ActionInitiateCut);
ENGINE_REGISTER(ActionInitiateFormDough);
ENGINE_REGISTER(ActionCut);
ENGINE_REGISTER(ActionFormDough);
ENGINE_REGISTER(ActionFormBun);

ToolWorkAction::ToolWorkAction() {
    activateTime = ActivateTime::WhileDragging;
    overlapBounds = InteractionOverlapBounds::AnyTouch;
}

void ToolWorkAction::StartAction(ItemBase& item) {
    // Ends a run that is still going, so that two Work routines never add to the same clock.
    StopAction(item);
    tool = &item;
    EffectsManager::SpawnWhileDraggingParticles(SelfItem());
    work = Start(Work());
}

void ToolWorkAction::StopAction(ItemBase&) {
    EffectsManager::StopWhileDraggingParticles(SelfItem());
    Stop(work);
}

// The clock is a member and is not reset on stopping: with workNeeded at 1.5, one second of work,
// a pause and another half second finish the job. Once it is full, a new start goes straight to
// FinishWork.
engine::Routine ToolWorkAction::Work() {
    while (currentActiveTime < workNeeded) {
        currentActiveTime += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    FinishWork();
}

bool ActionInitiateCut::CanInteractWith(ItemBase& item) { return item.HasActionOfType<ActionCut>(); }

bool ActionInitiateFormDough::CanInteractWith(ItemBase& item) { return item.HasActionOfType<ActionFormDough>(); }

void ActionCut::CutItemInfo::Describe(engine::Type<CutItemInfo>& type) {
    type.Field("Prefab", &CutItemInfo::Prefab).Required();
    type.Field("SpawnCount", &CutItemInfo::SpawnCount);
    type.Shorthand("Prefab");
}

void ActionCut::Describe(engine::Type<ActionCut>& type) {
    type.Base<ActionBase>();
    // The data calls this cutAfter, and ActionFormDough calls it formAfter, but both fill the
    // workNeeded of ToolWorkAction.
    type.Field("cutAfter", &ActionCut::workNeeded);
    type.Field("cutItemsInfo", &ActionCut::cutItemsInfo);
    type.Field("spawnTypeAfterCut", &ActionCut::spawnTypeAfterCut);
    type.Field("spawnRadius", &ActionCut::spawnRadius);
}

bool ActionCut::CanInteractWith(ItemBase& item) {
    return !cutItemsSpawned && item.HasActionOfType<ActionInitiateCut>() && !SelfItem().CurrentStateController();
}

// The knife event is sent from here, so a direct call to SpawnCutItem does not count as using a
// knife.
void ActionCut::FinishWork() {
    SpawnCutItem();
    ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, Stats::USED_A_KNIFE});
}

PlacementBase* ActionCut::FindParentPlacement() const {
    const ItemsContainer* container = SelfItem().GetParentContainer();
    if (!container || !container->SelfItem()) return nullptr;
    for (PlacementBase* placement : container->SelfItem()->GetActionsOfType<PlacementBase>()) {
        // An item may carry several placements, so the right one is found by comparing container
        // pointers.
        if (placement->Container() == container) return placement;
    }
    return nullptr;
}

void ActionCut::SpawnCutItem() {
    // The exchange sets the flag before anything is spawned, so a repeated call returns here
    // instead of making a second set of pieces.
    if (SelfItem().IsBeingDestroyed() || std::exchange(cutItemsSpawned, true)) return;
    // Looked up before the removal below, since the search starts from the parent container.
    PlacementBase* parentPlacement = FindParentPlacement();
    if (ItemsContainer* container = SelfItem().GetParentContainer()) container->RemoveItemSilently(SelfItem());
    // The pieces must not come to rest on what is about to go.
    SelfItem().DisableInteractions();
    const auto* cook = SelfItem().GetActionOfType<ActionCook>();
    for (const auto& [source, count] : cutItemsInfo) {
        // Entries with counts of 2 and 1 give three pieces, and a count of 0 gives none.
        for (int i = 0; i < count; ++i) {
            ItemDraggable& piece = SpawnPiece(source, parentPlacement);
            KeepMakerInFront(tool.Get(), piece);
            EffectsManager::AnnounceItemChange(piece, Position());
            auto* pieceCook = piece.GetActionOfType<ActionCook>();
            // Copied only when both the whole and the piece can be cooked; otherwise the piece
            // keeps its own starting state.
            if (cook && pieceCook) pieceCook->SetCookState(cook->CurrentCookState());
        }
    }
    SelfItem().DestroyItem(true);
}

ItemDraggable& ActionCut::SpawnPiece(const ItemDraggable::Template& source, PlacementBase* parentPlacement) {
    const engine::Vec3 start = SelfItem().Position();
    if (spawnTypeAfterCut == ItemSpawnType::Stack) {
        ItemDraggable& piece = source.Instantiate({.position = start});
        auto* below = lastSpawnedItem ? lastSpawnedItem->GetActionOfType<PlacementStackable>() : nullptr;
        // The first piece of a stack looks for a place of its own and each later one goes onto the
        // piece before it: A finds a spot, B lands on A, C on B. If the piece before has no
        // PlacementStackable, the new one looks for its own place too.
        below ? below->StartAction(piece) : piece.FindNewPlacement();
        return *(lastSpawnedItem = &piece);
    }
    engine::Vec3 target = start;
    if (spawnTypeAfterCut == ItemSpawnType::SpawnRadius) {
        // With spawnRadius at 2, the target lies at most 2 units from the old item in any
        // direction, at depth 0.
        target = {engine::Vec2(start) + engine::Random::InsideUnitCircle() * spawnRadius, 0};
    } else if (spawnTypeAfterCut == ItemSpawnType::SpawnInLine) {
        // Only x varies: from x = 5 with a radius of 2, pieces land between 3 and 7 at the same
        // height.
        target.x += engine::Random::Range(-1.0f, 1.0f) * spawnRadius;
    }
    // The template is asked, as the piece does not exist yet. If the placement refuses it, the
    // piece goes to the target position without one.
    if (parentPlacement && parentPlacement->CanInteractWith(*source)) {
        return ItemDraggable::InstantiateAndStartAction(source, target, *parentPlacement);
    }
    return ItemDraggable::InstantiateItemAtTargetPos(source, start, target);
}

void ActionFormDough::Describe(engine::Type<ActionFormDough>& type) {
    type.Base<ActionBase>();
    type.Field("formAfter", &ActionFormDough::workNeeded);
    type.Field("prefabList", &ActionFormDough::prefabList);
}

bool ActionFormDough::CanInteractWith(ItemBase& item) {
    return item.HasActionOfType<ActionInitiateFormDough>() && !SelfItem().CurrentStateController();
}

void ActionFormDough::SpawnFormedDough(bool createdWithAnimation) {
    if (SelfItem().IsBeingDestroyed()) return;
    if (!createdWithAnimation) {
        // FinishWork passes false, so forming by tool is counted, while callers that pass true
        // leave no event.
        ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, Stats::CREATED_RAW_BUN_WITH_ROLLING_PIN});
    }
    // Removes this item's own kind from the choices, so a list of three kinds that includes it
    // leaves two to draw from.
    std::erase(prefabList, ItemDraggable::Template(SelfItem().GetOriginalItemID()));
    // With nothing to draw from, the dough stays in place and only an error is logged.
    if (prefabList.empty()) return engine::LogError("No prefabs left to spawn!", this);
    const ItemDraggable::Template formed = CollectionExtensions::GetRandomItemFromList(prefabList);
    ItemDraggable& made = ItemDraggable::InstantiateAndInheritParams(formed, SelfItem());
    KeepMakerInFront(tool.Get(), made);
    EffectsManager::AnnounceItemChange(made, Position());
    SelfItem().DestroyItem(true);
}

void ActionFormBun::Describe(engine::Type<ActionFormBun>& type) {
    type.Base<ActionFormDough>();
    type.Field("actionCook", &ActionFormBun::actionCook).Required().Wire(engine::Wiring::Nearby);
}

bool ActionFormBun::CanInteractWith(ItemBase& item) {
    // Checked in addition to the dough's own conditions, so a baked or burnt bun no longer
    // responds to the rolling pin.
    return ActionFormDough::CanInteractWith(item) && actionCook->CurrentCookState() == CookState::Raw;
}

}  // namespace rozized
