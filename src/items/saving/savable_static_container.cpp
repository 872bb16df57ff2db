/*
 * Saves and restores a fixed object together with the items it holds. Its record has one list of
 * item ids for each container, and lists and containers are matched by index, so their order must
 * stay the same from save to load. Saving walks the containers, has each item write its own record
 * and gathers the ids. Loading goes the other way: it finds a record for each id, makes the item
 * and puts it into the container with the list's index. The portal variant reuses all this and
 * changes the folder of the record, the mirroring and the treatment of avatars.
 */
#include "items/saving/savable_static_container.h"

#include <set>

#include "foundation/helpers/transform_extensions.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "items/saving/savable_items_manager.h"
#include "save/store/data_manager.h"

namespace rozized {

using engine::Ref;
using engine::Task;
using engine::Vec3;

ENGINE_REGISTER(SavableStaticContainer);
ENGINE_REGISTER(SavableStaticContainerPortal);

void ContainerData::Describe(engine::Type<ContainerData>& type) {
    type.Field("container", &ContainerData::container).Required();
    type.Field("placement", &ContainerData::placement);
    type.Shorthand("container");
}

void SavableStaticContainer::Describe(engine::Type<SavableStaticContainer>& type) {
    type.Base<SavableStaticItem>();
    type.Field("containers", &SavableStaticContainer::containers);
    type.Field("mirrorLocalPosition", &SavableStaticContainer::mirrorLocalPosition);
    type.Field("isPartOfPortal", &SavableStaticContainer::isPartOfPortal);
}

void SavableStaticContainer::OnWire() {
    SavableStaticItem::OnWire();
    // A list given by content is kept as it is. Otherwise the order found here decides which
    // record list each container gets, so reordering the entities would bring saved items back in
    // a different container.
    if (!containers.empty()) return;
    for (const engine::Entity* entity : OwnEntities()) {
        for (ItemsContainer* container : entity->GetComponents<ItemsContainer>()) containers.push_back({container, {}});
    }
}

// Not in OnWire, since that is where the placements find their containers.
void SavableStaticContainer::OnValidate(engine::Problems&) {
    for (const engine::Entity* entity : OwnEntities()) {
        for (PlacementBase* placement : entity->GetComponents<PlacementBase>()) {
            for (ContainerData& entry : containers) {
                // A placement set by content stays. When several placements share a container, the
                // first one found wins, since the entry is no longer empty for the next.
                if (!entry.placement && entry.container == placement->Container()) entry.placement = placement;
            }
        }
    }
}

bool SavableStaticContainer::Holds(const ItemsContainer* container) const {
    return std::ranges::any_of(containers, [&](const ContainerData& entry) { return entry.container == container; });
}

// Runs before the entries are walked for a save or a comparison, because ListOf dereferences the
// container without a check.
void SavableStaticContainer::DropMissingContainers() {
    std::erase_if(containers, [&](const ContainerData& entry) {
        if (!entry.container) engine::LogWarning(fmt::format("Container in {} was null", Name()), this);
        return !entry.container;
    });
}

void SavableStaticContainer::SaveData(bool) {
    DataManager::SaveSceneItem(InstanceID(), GetStaticContainerData(), SceneFolder(InstanceID()));
}

std::string SavableStaticContainer::RecordPath() const {
    return DataManager::GetDataPath<SavableStaticContainerData>(InstanceID(), SceneFolder(InstanceID()));
}

SavableStaticContainerData SavableStaticContainer::GetStaticContainerData(bool isFromOtherScene) {
    SavableStaticContainerData record;
    CaptureContainerData(record, isFromOtherScene);
    return record;
}

void SavableStaticContainer::CaptureContainerData(SavableStaticContainerData& record, bool mirrorChildren) {
    DropMissingContainers();
    // An empty container still adds its empty list, which keeps the later lists at the right
    // index.
    for (std::size_t i = 0; i < containers.size(); ++i)
        record.containersData.list.push_back({ListOf(i, mirrorChildren)});
    CaptureComponentsData(record);
}

// If the container holds a and b, and b and c were unreadable at load, the result is a, b, c.
// Keeping c means that a save does not lose the link to a record that merely could not be read.
std::vector<std::string> SavableStaticContainer::ListOf(std::size_t index, bool mirror) {
    std::vector<std::string> ids = GetChildItems(*containers[index].container, mirror);
    // Before a load, or for a container that the loaded record had no list for, there is nothing
    // to add.
    if (index >= unreadableItems.size()) return ids;
    for (const std::string& id : unreadableItems[index]) {
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> SavableStaticContainer::GetChildItems(const ItemsContainer& container, bool mirror) {
    std::vector<std::string> ids;
    for (ItemBase* item : container.GetItemsCopy()) {
        // An item on its way out is neither written nor listed, so the next load does not bring it
        // back here.
        if (item->IsBeingDestroyed()) continue;
        if (SavableItem* savable = item->GetSavableItem()) {
            // Gathering the ids also writes the items, so even a comparison through ListOf has
            // this effect.
            savable->SaveData(mirror);
            ids.push_back(savable->InstanceID());
        } else {
            engine::LogError(
                fmt::format("{} doesn't have a SavableItem component! Parent container: {}", item->Name(), Name()),
                item);
        }
    }
    return ids;
}

bool SavableStaticContainer::IsObjectHasChanges() {
    // Without a load there is nothing to compare with, which counts as changed. Returning here
    // also skips writing the items.
    if (fileMayDiffer || !loadedLists) return true;
    DropMissingContainers();
    return !containers.empty() && HasContentChanges(*loadedLists);
}

bool SavableStaticContainer::HasContentChanges(const std::vector<IdList>& savedLists) {
    DropMissingContainers();
    // Compared as sets, so a, b equals b, a: a new order or a repeated id alone is no change.
    const auto asSet = [](const std::vector<std::string>& ids) { return std::set(ids.begin(), ids.end()); };
    if (containers.size() != savedLists.size()) return true;
    for (std::size_t i = 0; i < containers.size(); ++i) {
        if (asSet(ListOf(i, false)) != asSet(savedLists[i].list)) return true;
    }
    return false;
}

Task<> SavableStaticContainer::OnLoaded(SavableStaticContainerData data, bool isPortal) {
    DropMissingContainers();
    loadedLists = data.containersData.list;
    LoadComponentsData(data);
    co_await LoadContainerLists(data.containersData.list, isPortal);

    // Avatars in a portal are taken in even if they were last noted elsewhere, so once the items
    // are in place the manager is told that they are here now.
    SavableItemsManager* manager = SavableItemsManager::Instance();
    if (!manager || !(isPortal || isPartOfPortal)) co_return;
    for (const ContainerData& entry : containers) {
        for (const ItemBase* item : entry.container->GetItemsCopy()) {
            if (item->IsAvatar()) manager->UpdateAvatarScene(item->ItemID());
        }
    }
}

Task<> SavableStaticContainer::LoadContainerLists(std::vector<IdList> lists, bool isPortal) {
    unreadableItems.assign(lists.size(), {});
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // With three lists and two containers, the third list gets an empty target and its items
        // look for a place themselves. The entry is copied, so it stays valid while the load is
        // suspended.
        const ContainerData target = i < containers.size() ? containers[i] : ContainerData();
        co_await LoadContainerItem(target, lists[i].list, isPortal);
        // Ids that have no record at all are not kept, and so drop out of the next save.
        for (const std::string& id : lists[i].list) {
            if (DataManager::CannotRead<SavableItemData>(id, DataManager::DRAGGABLE_ITEMS) ||
                DataManager::CannotRead<SavableItemData>(id, DataManager::AVATARS_FOLDER)) {
                unreadableItems[i].push_back(id);
            }
        }
    }
}

Task<> SavableStaticContainer::LoadContainerItem(ContainerData target, std::vector<std::string> containerItems,
                                                 bool isPortal) {
    for (const std::string& itemID : containerItems) {
        // A list that names its own owner must not load that owner into itself.
        if (itemID == OriginalID()) continue;
        if (itemID.empty()) {
            engine::LogInfo("Is null or empty", this);
            continue;
        }
        auto record = DataManager::LoadData<SavableItemData>(itemID, DataManager::DRAGGABLE_ITEMS);
        if (!record) {
            SavableItemsManager* manager = SavableItemsManager::Instance();
            // The list may still name an avatar that has since been noted in another location.
            // Loading it here too would make it appear twice; portals are exempt because their
            // content belongs to both locations.
            if (!isPortal && !isPartOfPortal && manager && manager->IsAvatarInOtherScene(itemID)) continue;
            record = DataManager::LoadData<SavableItemData>(itemID, DataManager::AVATARS_FOLDER);
        }
        if (!record) {
            engine::LogWarning("containerItemData is null or empty", this);
            continue;
        }
        // It has left this seat by way of another location's bar, and is loaded where it stands now.
        if (record->IsAvatar() && !record->isInsideOtherObject) continue;
        SavableItem::KeepPositionOnTheMap(*record);
        const Ref<SavableItem> loaded = co_await SavableItemLoader::LoadItem(*record);
        if (loaded && loaded->GetItemBase()) PlaceLoadedItem(*loaded->GetItemBase(), *record, target);
    }
}

void SavableStaticContainer::PlaceLoadedItem(ItemBase& item, const SavableItemData& record,
                                             const ContainerData& target) {
    engine::Entity& entity = item.GetEntity();
    Vec3 position = record.position;
    // An x of 2 becomes -2. For an unrotated, unscaled owner at x 10, an item without a container
    // then starts its search at 8 instead of 12.
    if (mirrorLocalPosition) position.x = -position.x;

    if (!target.container) {
        // The container that the position was local to has gone, so the search starts from its owner.
        entity.SetPosition(record.isInsideOtherObject ? GetEntity().TransformPoint(position) : position);
        if (auto* draggable = dynamic_cast<ItemDraggable*>(&item)) {
            draggable->FindNewPlacement();
        } else {
            engine::LogError(fmt::format("Loaded Item {} is not draggable", item.Name()), &item);
        }
    } else if (record.isInsideOtherObject) {
        PutInto(*target.container, item, position, true);
    } else {
        // This position is not local to the container, so it is set after the item is added and
        // overrides wherever that left it.
        target.container->AddItem(item, true);
        TransformExtensions::SetPosition(entity, record.position);
    }
    // Comes after any change of parent, so that the scale is 1 relative to the final one.
    entity.SetLocalScale(Vec3(1));

    SavableItem* savable = item.GetSavableItem();
    if (savable && target.placement) savable->OnRestoredOnto(*target.placement);
}

void SavableStaticContainer::PutInto(ItemsContainer& container, ItemBase& item, Vec3 localPosition, bool onSceneStart) {
    engine::Entity& entity = item.GetEntity();
    // The container works out the item's draw order and depth from where it stands when it arrives.
    const engine::Entity* parent = container.ChangesParent() ? container.GetItemsParent() : nullptr;
    // Without a parent to move under, the position is used as it stands.
    entity.SetPosition(parent ? parent->TransformPoint(localPosition) : localPosition);
    container.AddItem(item, onSceneStart);
    // Default records give no depth.
    if (localPosition.z == 0) localPosition.z = entity.LocalPosition().z;
    // Set again because the arrival may have moved the item. A saved (1, 2, 0) with an arrival
    // depth of -0.3 ends at (1, 2, -0.3), while a saved depth other than 0 is kept.
    entity.SetLocalPosition(localPosition);
}

void SavableStaticContainerPortal::Describe(engine::Type<SavableStaticContainerPortal>& type) {
    type.Base<SavableStaticContainer>();
    type.Field("isFromOtherScene", &SavableStaticContainerPortal::isFromOtherScene);
    type.Field("originalScene", &SavableStaticContainerPortal::originalScene);
}

void SavableStaticContainerPortal::OnWire() {
    SavableStaticContainer::OnWire();
    // Set after the base wiring, whatever content says, so every portal takes in its avatars.
    isPartOfPortal = true;
}

// Both copies share an id, so the folder decides whether they share a record: the copy from
// another scene names the original's folder, and the original names the active scene.
std::string SavableStaticContainerPortal::RecordFolder() const {
    return isFromOtherScene ? engine::EnumName(originalScene) : engine::Scenes::Active().Name();
}

void SavableStaticContainerPortal::SaveData(bool) {
    DataManager::SaveSceneItem(InstanceID(), GetStaticContainerData(isFromOtherScene), RecordFolder());
}

// Must name the same folder as SaveData, or the path would point to a different record from the
// one written.
std::string SavableStaticContainerPortal::RecordPath() const {
    return DataManager::GetDataPath<SavableStaticContainerData>(InstanceID(), RecordFolder());
}

}  // namespace rozized
