/*
 * Moves items along a belt frame by frame, scrolls the belt's lines with them, and lays newcomers
 * out at the near end. StartConveyor notes what is on the belt and turns updates on; OnUpdate then
 * moves the items, records arrivals in finishedItems and calls StopConveyor once IsFinished holds.
 * Run wraps this cycle in a task and hands the arrivals over. Bring and BringInBox both go through
 * LayOutRows, which shares the depth of the area between old and new items. The direction decides
 * which of leftPos and rightPos is near or far, and Sign turns the x arithmetic round to match.
 */
#include "stations/delivery/delivery_conveyor.h"

#include "foundation/motion/position_recorder.h"
#include "foundation/sound/sound_manager.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "items/placement/area_placements.h"
#include "items/saving/savable_item.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DeliveryConveyor);

namespace {

bool Holds(const std::vector<Ref<ItemDraggable>>& list, const ItemDraggable* item) {
    return std::ranges::find(list, Ref(item)) != list.end();
}

// Null entries and items of other types drop out, since dynamic_cast gives null for both. The
// order of the rest is kept.
std::vector<ItemDraggable*> Draggables(const std::vector<ItemBase*>& items) {
    std::vector<ItemDraggable*> found;
    for (ItemBase* item : items) {
        if (auto* draggable = dynamic_cast<ItemDraggable*>(item)) found.push_back(draggable);
    }
    return found;
}

}  // namespace

void DeliveryConveyor::Describe(Type<DeliveryConveyor>& type) {
    using Self = DeliveryConveyor;
    type.Field("speed", &Self::speed);
    type.Field("direction", &Self::direction);
    type.Field("finishCondition", &Self::finishCondition);
    type.Field("boxPrefab", &Self::boxPrefab);
    type.Field("placement", &Self::placement).Required();
    type.Field("itemsContainer", &Self::itemsContainer).Required();
    type.Field("gatesPosRecorder", &Self::gatesPosRecorder);
    type.Field("linesSpacing", &Self::linesSpacing);
    type.Field("leftPos", &Self::leftPos).Required();
    type.Field("rightPos", &Self::rightPos).Required();
    type.Field("linesSpawnContainer", &Self::linesSpawnContainer).Required();
    type.Field("conveyorLinePrefab", &Self::conveyorLinePrefab).Required();
    type.Method("IsActive", &Self::IsActive);
}

Vec3 DeliveryConveyor::FarEnd() const {
    return direction == MoveDirection::Right ? rightPos->Position() : leftPos->Position();
}

Vec3 DeliveryConveyor::NearEnd() const {
    return direction == MoveDirection::Right ? leftPos->Position() : rightPos->Position();
}

void DeliveryConveyor::OnCreate() {
    // MoveItems aims at this stored point, whereas ScrollLines asks for the far end afresh on each
    // call.
    finishPos = FarEnd();
    itemsContainer->OnItemPlacedToRootsChain.Add(WhileEnabled(this), &DeliveryConveyor::OnPlaced);
    itemsContainer->OnItemRemovedFromRootsChain.Add(WhileEnabled(this), &DeliveryConveyor::OnRemoved);
}

void DeliveryConveyor::OnStart() {
    RespawnLines();
    // Things already on the belt are announced as if just placed, so listeners need no separate
    // pass over the initial contents.
    for (ItemDraggable* item : GetAllCurrentItems()) OnItemPlacedToConveyor.Raise(*item);
    SetUpdating(isActive);
}

void DeliveryConveyor::OnPlaced(ItemBase& item) {
    for (ItemDraggable* each : Draggables(item.GetAllConnectedItems())) OnItemPlacedToConveyor.Raise(*each);
}

void DeliveryConveyor::OnRemoved(ItemBase& item) {
    for (ItemDraggable* each : Draggables(item.GetAllConnectedItems())) {
        // What leaves the belt no longer counts for the run, so that taking it off cannot stall the belt.
        std::erase(initialItems, Ref(each));
        std::erase(finishedItems, Ref(each));
        OnItemRemovedFromConveyor.Raise(*each);
    }
}

void DeliveryConveyor::RespawnLines() {
    for (const auto& line : conveyorLines) {
        if (line) Destroy(*line);
    }
    conveyorLines.clear();
    const Vec3 left = leftPos->Position();
    // The spacing must be above zero for x to advance. With left at 0, right at 2 and a spacing of
    // 0.8, lines stand at 0, 0.8 and 1.6.
    for (float x = left.x; x < rightPos->Position().x; x += linesSpacing) {
        Entity& line = conveyorLinePrefab.Instantiate({.parent = linesSpawnContainer});
        line.SetPosition({x, left.y, left.z});
        conveyorLines.emplace_back(&line);
    }
    // This list runs from the near end to the far end, whatever the direction; ScrollLines relies
    // on its front being the line closest to the near end.
    reorderedLines = conveyorLines;
    if (direction == MoveDirection::Left) std::ranges::reverse(reorderedLines);
}

std::vector<ItemDraggable*> DeliveryConveyor::GetAllCurrentItems() const {
    return Draggables(itemsContainer->GetAllItemsInside(false));
}

bool DeliveryConveyor::IsTargetPosReached(Vec3 current, Vec3 target) const {
    return direction == MoveDirection::Right ? current.x >= target.x : current.x <= target.x;
}

Task<std::vector<Ref<ItemDraggable>>> DeliveryConveyor::Run() {
    StartConveyor();
    // Any call of StopConveyor ends the wait, so the result holds what had arrived by then,
    // possibly nothing.
    co_await Until([this] { return !isActive; });
    std::vector<Ref<ItemDraggable>> finished = std::move(finishedItems);
    // Items destroyed after they arrived leave null references, which are dropped before the
    // caller sees the list.
    std::erase(finished, nullptr);
    co_return finished;
}

void DeliveryConveyor::StartConveyor() {
    isActive = true;
    finishedItems.clear();
    initialItems.clear();
    for (ItemDraggable* item : GetAllCurrentItems()) initialItems.emplace_back(item);
    SetUpdating(true);
    // An empty belt runs without opening the gates or starting the looped sound. IsFinished is
    // true for an empty list, so if nothing is added the next update stops it.
    if (initialItems.empty()) return;
    if (gatesPosRecorder) gatesPosRecorder->AnimateToTarget();
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_SlidingDoorOpen, Position());
    // The id is about to be overwritten, and a loop still playing from an earlier start could not
    // be stopped afterwards.
    SoundManager::StopSound(audioSourceId);
    audioSourceId = SoundManager::PlaySoundSpatial(AudioClipName::SFX_ConveyorBig, Position()).SetLoop(true).Id();
}

void DeliveryConveyor::StopConveyor() {
    isActive = false;
    SetUpdating(false);
    // Copied by value so that the callback, which may run after the conveyor is gone, does not
    // touch it.
    const Vec3 at = Position();
    if (gatesPosRecorder) {
        gatesPosRecorder->AnimateToInitial(
            [at] { SoundManager::PlaySoundSpatial(AudioClipName::SFX_SlidingDoorClose, at); });
    } else {
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_SlidingDoorClose, at);
    }
    SoundManager::StopSound(audioSourceId, 0.5f);
    audioSourceId.clear();
}

void DeliveryConveyor::OnUpdate() {
    if (!isActive) return;
    // Moving comes before the check, so the belt stops in the same frame in which the last awaited
    // item arrives.
    MoveItems();
    if (IsFinished()) StopConveyor();
}

void DeliveryConveyor::MoveItems() {
    const std::vector<ItemDraggable*> resting = Draggables(itemsContainer->GetItemsCopy());
    if (resting.empty()) return;
    const float step = speed * Time::Delta();
    for (ItemDraggable* item : resting) {
        // An item that has arrived stays where it is for the rest of the run, even if others are
        // still moving.
        if (Holds(finishedItems, item)) continue;
        const Vec3 now = item->Position();
        const Vec3 target{finishPos.x + Width(*item) / 2, now.y, now.z};
        const float gap = target.x - now.x;
        // The last step lands exactly on the target instead of overshooting it. At speed 4 and a
        // frame of 0.02 s the step is 0.08: a gap of 0.5 moves the item by 0.08, a gap of 0.05
        // puts it on target.x.
        item->GetEntity().SetPosition(
            {std::abs(gap) <= step ? target.x : now.x + std::copysign(step, gap), now.y, now.z});
        if (!IsTargetPosReached(item->Position(), target)) continue;
        // Only the resting item is moved and tested, but IsFinished looks at things at any depth,
        // so everything connected to it has to be recorded as arrived too.
        for (ItemDraggable* part : Draggables(item->GetAllConnectedItems())) {
            if (!Holds(finishedItems, part)) finishedItems.emplace_back(part);
        }
    }
    ScrollLines();
}

bool DeliveryConveyor::IsFinished() const {
    if (finishCondition == FinishCondition::InitialItemsReachedEndPosition) {
        // A destroyed item counts as done, and OnRemoved has already dropped those taken off.
        // Things added after the start are not waited for.
        return std::ranges::all_of(initialItems, [&](const auto& item) { return !item || Holds(finishedItems, item); });
    }
    // Here the contents are read afresh, so something placed on the belt during the run prolongs
    // it until that has arrived as well.
    return std::ranges::all_of(GetAllCurrentItems(),
                               [&](const ItemDraggable* item) { return Holds(finishedItems, item); });
}

void DeliveryConveyor::ScrollLines() {
    const float sign = Sign();
    const float far = FarEnd().x;
    const float near = NearEnd().x;
    const float step = speed * Time::Delta();
    for (const auto& line : conveyorLines) {
        if (!line) continue;
        Vec3 at = line->Position();
        // Multiplying by the sign lets one comparison serve both directions: the result is zero or
        // more once the line is at or past the far end.
        if (sign * (at.x - far) >= 0) {
            line->SetActive(false);
            Entity* first = reorderedLines.empty() ? nullptr : reorderedLines.front().Get();
            // The line waits hidden until there is a full spacing free at the near end, then goes
            // in one spacing behind the front line. Moving right from 0 with a spacing of 0.8, a
            // front line at 0.83 brings it back at 0.03, so the pattern stays even.
            if (first && sign * (first->Position().x - near) >= linesSpacing) {
                line->SetPosition({first->Position().x - sign * linesSpacing, at.y, at.z});
                line->SetActive(true);
                reorderedLines.pop_back();
                reorderedLines.insert(reorderedLines.begin(), line);
            }
            continue;
        }
        // The step is cut to the distance left, so a line stops on the far end and the test above
        // catches it on the next call.
        at.x += sign * std::min(step, std::abs(far - at.x));
        line->SetPosition(at);
    }
}

float DeliveryConveyor::Width(const ItemDraggable& item) const {
    return item.GetBoundsCollider().GetWidthForItem(item, placement->PlacementRotation()) *
           item.GetEntity().LocalScale().x;
}

float DeliveryConveyor::Height(const ItemDraggable& item) const {
    return item.GetBoundsCollider().GetHeightForItem(item, placement->PlacementRotation()) *
           item.GetEntity().LocalScale().y;
}

std::pair<float, float> DeliveryConveyor::Rows() const {
    if (const auto* area = dynamic_cast<const IAreaWithDepth*>(placement.Get()))
        return {area->GetTopY(), area->GetBottomY()};
    // An area without depth gives LayOutRows a step of 0, which puts everything at y 0.
    return {0, 0};
}

void DeliveryConveyor::LayOutRows(std::vector<std::pair<ItemDraggable*, float>> arrivals, Rank rank) {
    if (arrivals.empty()) return;
    // The newcomers' rows are the lowest first; what already rests here keeps its place along the belt and its order,
    // behind them, or in front of them when they come in the back.
    std::ranges::stable_sort(arrivals, {}, [this](const auto& arrival) { return Height(*arrival.first); });
    std::vector<ItemDraggable*> resting = Draggables(itemsContainer->GetItemsCopy());
    std::ranges::stable_sort(resting, {}, [](const ItemDraggable* item) { return item->Position().y; });
    const auto [top, bottom] = Rows();
    // There is at least one arrival, so the divisor is never zero. With bottom -1, top 1, two
    // arrivals and two resting items the step is 0.5 and the rows are -1, -0.5, 0 and 0.5.
    const float step = std::abs(top - bottom) / static_cast<float>(arrivals.size() + resting.size());
    float y = bottom;
    const auto rest = [&] {
        for (ItemDraggable* item : resting) {
            itemsContainer->MoveItem(*item, {item->Position().x, y, item->Position().z});
            y += step;
        }
    };
    // Both loops advance the same y from the bottom up, so whichever runs first gets the lower
    // rows, which are the ones in front.
    if (rank == Rank::Back) rest();
    for (const auto& [item, x] : arrivals) {
        // The given x is where the edge of the item goes, so its centre is shifted half a width
        // along the belt. The position must be set before AddItem, which is passed it.
        item->GetEntity().SetPosition({x + Sign() * Width(*item) / 2, y, 0});
        itemsContainer->AddItem(*item, item->Position());
        y += step;
    }
    if (rank == Rank::Front) rest();
}

ItemDraggable& DeliveryConveyor::Clone(ItemDraggable& source, Vec3 at) {
    ItemDraggable& clone = Instantiate(source, {.position = at});
    // The id is reset before the clone enters a container, so that it does not go on under the id
    // of its source.
    if (SavableItem* savable = clone.GetSavableItem()) savable->TryResetItemIDToNull();
    return clone;
}

void DeliveryConveyor::Bring(const std::vector<ItemDraggable*>& first, const std::vector<ItemDraggable*>& behind) {
    const float near = NearEnd().x;
    float width = 0;
    std::vector<std::pair<ItemDraggable*, float>> arrivals;
    const auto add = [&](ItemDraggable* item, float x) {
        // What rests inside another thing comes along with it.
        const ItemBase* holder = item->GetParentContainer() ? item->GetParentContainer()->SelfItem() : nullptr;
        // A null holder casts to null as well, so loose items and those held by something other
        // than an ItemDraggable go on to be laid out.
        if (dynamic_cast<const ItemDraggable*>(holder)) return;
        item->GetOrderController().ResetOrder(*item);
        arrivals.emplace_back(item, x);
    };
    for (ItemDraggable* item : first) {
        add(item, near);
        width = std::max(width, Width(*item));
    }
    // The second group starts one width of the widest first item before the near end. Moving right
    // from 0 with a widest item of 2, its edge is at x -2, and a thing of width 1 is centred at
    // -1.5.
    for (ItemDraggable* item : behind) add(item, near - Sign() * width);
    LayOutRows(arrivals);
}

void DeliveryConveyor::BringInBox(std::vector<ItemDraggable*> templates) {
    if (templates.empty() || !boxPrefab) return;
    // The list is a copy, so sorting it leaves the caller's order alone. The tallest templates are
    // cloned and put in first.
    std::ranges::stable_sort(templates, std::greater{}, [this](const ItemDraggable* item) { return Height(*item); });
    const Vec3 near = NearEnd();
    ItemDraggable& box = boxPrefab.Instantiate({.position = near});
    if (SavableItem* savable = box.GetSavableItem()) savable->TryResetItemIDToNull();
    // The box is large and what it holds stands up out of it: it comes in behind what waits on the belt.
    LayOutRows({{&box, near.x}}, Rank::Back);
    auto* inside = box.GetActionOfType<PlacementWithinAreaBase>();
    // Read only after LayOutRows, which has moved the box to its row; the clones are scattered
    // across its width from there.
    const Vec3 at = box.Position();
    const float half = box.GetBoundsCollider().GetHalfWidth(true);
    for (ItemDraggable* source : templates) {
        ItemDraggable& clone = Clone(*source, {Random::Range(at.x - half, at.x + half), at.y, at.z});
        // What the box cannot take, or everything if it has no such placement, goes straight onto
        // the belt at the same spot.
        if (inside && inside->CanInteractWith(clone)) {
            inside->StartAction(clone);
        } else {
            itemsContainer->AddItem(clone, clone.Position());
        }
    }
}

}  // namespace rozized
