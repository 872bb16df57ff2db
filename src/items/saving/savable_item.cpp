/*
 * Turns a loose item into a record and back, and tells whether its record has to be written again.
 * GetSavableItemData captures the live state, GetDataToWrite adapts it for the file, and OnLoaded
 * applies a record and keeps a copy in `loadedData`, with which IsObjectHasChanges compares later.
 * Creation, a change of id and departure are passed on to SavableItemLoader, which finds items by
 * id. A record's position is local when the item is inside another object and global otherwise, so
 * the flag and the position have to be set and read together.
 */
#include "items/saving/savable_item.h"

#include "foundation/helpers/transform_extensions.h"
#include "items/drag/item_draggable.h"
#include "items/location/area_bounds_manager.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "items/saving/avatars_bar.h"
#include "items/saving/savable_item_loader.h"
#include "items/saving/savable_items_manager.h"
#include "platform/physics/collider.h"
#include "save/store/data_manager.h"

namespace rozized {

using engine::Vec2;
using engine::Vec3;

ENGINE_REGISTER(SavableItem);

void SavableItem::Describe(engine::Type<SavableItem>& type) {
    type.Base<SavableStaticContainer>();
    type.Field("prefabName", &SavableItem::prefabName);
    type.Field("orderController", &SavableItem::orderController).Wire(engine::Wiring::Children);
    type.Field("itemBase", &SavableItem::itemBase).Wire(engine::Wiring::Self);
}

void SavableItem::OnWire() {
    SavableStaticContainer::OnWire();
    // Every record carries this name, and the loader refuses a record in which it is empty.
    if (prefabName.empty()) prefabName = GetEntity().TemplateName();
}

void SavableItem::OnCreate() {
    SavableStaticContainer::OnCreate();
    SavableItemLoader::AddLoadedItemToList(this);
}

void SavableItem::OnIdChanged() { SavableItemLoader::NoteIdChanged(*this); }

ItemsContainer* SavableItem::CurrentContainer() const {
    return orderController ? orderController->CurrentContainer() : nullptr;
}

bool SavableItem::IsInPortalFromOtherScene() const {
    const ItemsContainer* container = CurrentContainer();
    // Being below a portal is not enough: Holds confirms that this very container is one of the
    // portal's own.
    const auto* portal =
        container ? container->GetEntity().GetComponentInParent<SavableStaticContainerPortal>() : nullptr;
    return portal && portal->IsFromOtherScene() && portal->Holds(container);
}

void SavableItem::SaveData(bool mirror) { GetDataToWrite(mirror).Save(); }

void SavableItem::SaveData(const SavableItemData& data) {
    DataManager::SaveData(data.id, data, DataManager::DRAGGABLE_ITEMS);
}

std::string SavableItem::RecordPath() const {
    const char* folder = IsAvatar() ? DataManager::AVATARS_FOLDER : DataManager::DRAGGABLE_ITEMS;
    return DataManager::GetDataPath<SavableItemData>(InstanceID(), folder);
}

void SavableItem::DeleteData() {
    const char* folder = IsAvatar() ? DataManager::AVATARS_FOLDER : DataManager::DRAGGABLE_ITEMS;
    // OriginalID is asked because InstanceID would draw an id for an item that has none, and there
    // can be no file under a fresh id.
    if (OriginalID().empty()) return;
    // While a location is running, the file goes only with its next save, together with the lists
    // that name the item. Without a manager there is no such save to wait for.
    if (SavableItemsManager::Instance()) {
        return SavableItemsManager::DeleteAtNextSave(DataManager::GetDataPath<SavableItemData>(OriginalID(), folder));
    }
    DataManager::DeleteDataFile<SavableItemData>(OriginalID(), folder);
}

void SavableItem::LeaveLoadedItems() { SavableItemLoader::RemoveItemFromList(this); }

SavableItem* ItemBase::GetSavableItem() const { return dynamic_cast<SavableItem*>(savableItem.Get()); }

SavableItemData SavableItem::GetSavableItemData() {
    SavableItemData record;
    CaptureContainerData(record, false);
    record.prefabName = prefabName;
    record.isInsideOtherObject = IsInsideOtherObject();
    record.SetRoundedPosition(record.isInsideOtherObject ? GetEntity().LocalPosition() : Position());
    return record;
}

SavableItemData SavableItem::GetDataToWrite(bool mirror) {
    SavableItemData record = GetSavableItemData();
    // The two reasons are joined, not applied in turn: x = 3 is written as -3 when either holds,
    // and also when both do.
    if (mirror || IsInPortalFromOtherScene()) record.position.x = -record.position.x;
    return record;
}

bool SavableItem::IsObjectHasChanges() {
    // With no record to compare with, the item counts as changed.
    if (fileMayDiffer || !loadedData) return true;
    // Only x and y are compared, so a change of depth alone is no move.
    const bool moved = engine::Vec2(loadedData->position) != engine::Vec2(Position()) ||
                       loadedData->isInsideOtherObject != IsInsideOtherObject();
    // A place in the avatars' bar is not a move worth saving, but what the avatar holds is still
    // compared below.
    if (moved && !IAvatarsBar::Holds(InstanceID())) return true;
    return HasContentChanges(loadedData->containersData.list);
}

namespace {

/// A piece that is being thrown away holds nothing any more, though it is there until the end of the frame.
bool IsThrownAway(const ItemsContainer* holder) {
    return holder && holder->SelfItem() && holder->SelfItem()->IsBeingDestroyed();
}

}  // namespace

// Works in two stages. An item whose holder is being destroyed is first set loose where it is;
// then any item with a last valid position is returned to it, into the container it had there or
// into the open room.
void SavableItem::TrySetLastValidPosition() {
    auto* item = itemBase.As<ItemDraggable>();
    if (!item) return;
    // What is still in such a piece goes into the room where it is, so that the save that removes the piece keeps it.
    if (ItemsContainer* holder = CurrentContainer(); IsThrownAway(holder)) {
        // Read before the item is detached and set again afterwards, so that losing the parent
        // does not shift it.
        const Vec3 at = Position();
        item->StopRunningPlacement();
        holder->RemoveItemSilently(*itemBase);
        orderController->AddContainer(nullptr);
        GetEntity().SetParent(nullptr);
        TransformExtensions::SetPosition(GetEntity(), at);
        orderController->SetCorrectOrder(at);
        item->UpdateLastValidPosition();
    }
    if (!item->LastValidPosition) return;
    const SavablePositionData last = *item->LastValidPosition;
    // And what was lifted off it, or falls from it, stays in the room.
    if (IsThrownAway(last.itemsContainer.Get())) return;

    ItemsContainer* current = CurrentContainer();
    // An item still in the container where it last rested skips this and the next block, and only
    // gets its local position back.
    if (last.itemsContainer != current) {
        // After a pause its glide would go on, towards a point in another object's space.
        item->StopRunningPlacement();
        item->ResetScale();
    }
    // Lifted from shelf A and now in shelf B, an item leaves B here and joins A below. If it is in
    // no container now, there is nothing to leave.
    if (current && last.itemsContainer != current) {
        current->RemoveItemSilently(*itemBase);
        orderController->AddContainer(nullptr);
        GetEntity().SetParent(nullptr);
        orderController->SetCorrectOrder(last.position);
    }
    if (!last.itemsContainer) return TransformExtensions::SetPosition(GetEntity(), last.position);
    // The check keeps an item from being added a second time to a container that already holds it.
    if (last.itemsContainer != current) last.itemsContainer->AddItem(*itemBase, false);
    TransformExtensions::SetLocalPosition(GetEntity(), last.localPosition);
}

void SavableItem::OnLoaded(const SavableItemData& data) {
    GetEntity().SetActive(true);
    // From here on IsLoaded is true, which makes the loader refuse a second load of the same id.
    loadedData = data;
    if (data.isInsideOtherObject) {
        TransformExtensions::SetLocalPosition(GetEntity(), data.position);
    } else {
        TransformExtensions::SetPosition(GetEntity(), data.position);
    }
    // What lies loose keeps its place among the things at its height; a container gives its own their depth.
    if (orderController && data.isInsideOtherObject) {
        orderController->SetCorrectOrder(Position());
    } else if (orderController) {
        orderController->RestoreOrder(Position());
    }
    LoadComponentsData(data);
}

void SavableItem::KeepPositionOnTheMap(SavableItemData& data) {
    // Further than an item can be thrown.
    constexpr float kFarOff = 5;
    constexpr float kFarFromItsHolder = 100;
    const Vec3 at = data.position;
    const auto finite = [](float value) { return std::isfinite(value); };
    Vec3 inside = at;
    if (data.isInsideOtherObject) {
        // Only across the picture: the depth of what hangs high in its holder is large.
        if (!finite(at.x) || !finite(at.y) || !finite(at.z) || glm::length(Vec2(at)) > kFarFromItsHolder) {
            inside = Vec3(0);
        }
    } else {
        const AreaBoundsManager* area = AreaBoundsManager::Instance();
        const engine::Rect bounds =
            area ? area->AreaBoundsCol().Bounds() : engine::Rect{Vec2(-kFarFromItsHolder), Vec2(kFarFromItsHolder)};
        // With bounds from -10 to 10, a value of 14 stays, being within the margin of 5; 16
        // becomes 10, and a value that is not finite becomes 0, the middle.
        const auto bringIn = [&](float value, float low, float high) {
            if (!finite(value)) return (low + high) / 2;
            return value < low - kFarOff || value > high + kFarOff ? engine::Clamp(value, low, high) : value;
        };
        inside = {bringIn(at.x, bounds.min.x, bounds.max.x), bringIn(at.y, bounds.min.y, bounds.max.y),
                  finite(at.z) ? at.z : 0};
    }
    // NaN equals nothing, not even itself, so a record that had one gets past this check and is
    // mended.
    if (inside == at) return;
    engine::LogWarning(fmt::format("The record of {} puts it off the map, at {}; it is brought back to {}", data.id,
                                   engine::ToString(at), engine::ToString(inside)));
    data.position = inside;
}

engine::Task<> SavableItem::LoadContainerItems(SavableItemData data) {
    // The loader does not wait for this task, so the flag is how
    // SavableItemsManager::IsLoadFinished learns of it. No save starts while it is up; otherwise
    // the item could be written with only part of its contents.
    loadingContainerItems = true;
    co_await LoadContainerLists(std::move(data.containersData.list), false);
    loadingContainerItems = false;
}

}  // namespace rozized
