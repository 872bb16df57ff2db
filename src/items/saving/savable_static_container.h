#pragma once

#include "foundation/scenes/scene_names.h"
#include "items/saving/savable_static_item.h"

namespace rozized {

class ItemBase;
class ItemsContainer;
class PlacementBase;

struct ContainerData {
    static void Describe(engine::Type<ContainerData>& type);

    engine::Ref<ItemsContainer> container;
    /// What receives items into the container; it tells a restored avatar how to sit.
    engine::Ref<PlacementBase> placement;
};

/// A savable object that also saves which items it holds, and brings them back.
class SavableStaticContainer : public SavableStaticItem {
public:
    static void Describe(engine::Type<SavableStaticContainer>& type);

    /// In the order of the record's lists: that of the hierarchy, unless content lists them.
    const std::vector<ContainerData>& Containers() const { return containers; }
    bool Holds(const ItemsContainer* container) const;

    void SaveData(bool mirrorLocalPosition = false) override;
    /// These two write the records of the items inside on their way.
    bool IsObjectHasChanges() override;
    SavableStaticContainerData GetStaticContainerData(bool isFromOtherScene = false);

    engine::Task<> OnLoaded(SavableStaticContainerData data, bool isPortal = false);

protected:
    void OnWire() override;
    void OnValidate(engine::Problems& problems) override;
    std::string RecordPath() const override;

    /// With an empty `target` the items find a place of their own.
    virtual engine::Task<> LoadContainerItem(ContainerData target, std::vector<std::string> containerItems,
                                             bool isPortal);
    engine::Task<> LoadContainerLists(std::vector<IdList> lists, bool isPortal);
    /// Adds a restored item to a container, at a position in the space of the parent that it gets there.
    static void PutInto(ItemsContainer& container, ItemBase& item, engine::Vec3 localPosition, bool onSceneStart);

    void CaptureContainerData(SavableStaticContainerData& record, bool mirrorChildren);
    bool HasContentChanges(const std::vector<IdList>& savedLists);

    bool mirrorLocalPosition = false;
    /// Takes in its avatars even when they were last seen in another location.
    bool isPartOfPortal = false;

private:
    void DropMissingContainers();
    std::vector<std::string> GetChildItems(const ItemsContainer& container, bool mirror);
    void PlaceLoadedItem(ItemBase& item, const SavableItemData& record, const ContainerData& target);

    /// Each container's list with the ids of what it holds in the world, and after them those of its record whose
    /// records could not be read, which it keeps.
    std::vector<std::string> ListOf(std::size_t index, bool mirror);

    std::vector<ContainerData> containers;
    std::optional<std::vector<IdList>> loadedLists;
    std::vector<std::vector<std::string>> unreadableItems;
};

/// A container that stands in two locations with one content. Both copies have the same id.
class SavableStaticContainerPortal : public SavableStaticContainer {
public:
    static void Describe(engine::Type<SavableStaticContainerPortal>& type);

    SceneNames OriginalScene() const { return originalScene; }
    /// This copy uses the record of the original location, and saves its items with x mirrored.
    bool IsFromOtherScene() const { return isFromOtherScene; }

    void SaveData(bool mirrorLocalPosition = false) override;

private:
    void OnWire() override;
    std::string RecordPath() const override;
    std::string RecordFolder() const;

    bool isFromOtherScene = false;
    SceneNames originalScene{};
};

}  // namespace rozized
