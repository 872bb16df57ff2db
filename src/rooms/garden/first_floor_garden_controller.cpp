/*
 * Grows plants in a set of garden spots, swapping the item in a spot for its next stage at each
 * watering, and saves which seed belongs to which spot. Placing an item in a spot's container runs
 * OnItemAdded, which hands the spot to the item's watering receiver and listens to it; watering
 * then comes back through OnWatered. A replacement placed in the same container goes through
 * OnItemAdded in turn and so gets its own listener. Container listeners, receivers and the save
 * code share the same spot objects, so EnsureSpots has to run before they are used.
 */
#include "actions/garden/planting_actions.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/logging/log.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"
#include "platform/render/sorting_group.h"
#include "rooms/garden/plant_spot_data.h"
#include "rooms/garden/watering_actions.h"
#include "save/components/savable_component.h"

namespace rozized {

using engine::Ref;

// FlowerPlacement is the one field marked required, as OnCreate and OnWatered dereference it
// without a test; the renderers are tested before use. ActionWateringPotReceive is not described
// here: OnItemAdded fills it at run time.
void PlantSpotData::Describe(engine::Type<PlantSpotData>& type) {
    type.Field("ID", &PlantSpotData::ID);
    type.Field("FlowerSeedType", &PlantSpotData::FlowerSeedType);
    type.Field("FlowerPlacement", &PlantSpotData::FlowerPlacement).Required();
    type.Field("FlowerRenderGroup", &PlantSpotData::FlowerRenderGroup);
    type.Field("HoleRenderer", &PlantSpotData::HoleRenderer);
    type.Field("DirtPileRenderer", &PlantSpotData::DirtPileRenderer);
}

/// The school's garden bed: a seed planted in a spot grows at each watering into a sprout, a taller sprout and at last
/// the flower of that seed.
class FirstFloorGardenController : public engine::Component, public ISavableComponent {
public:
    static constexpr int SEED_PLANTED_ORDER = -1;
    static constexpr int FLOWER_ORDER = 2;

    struct PlantSpotSaveData {
        static void Describe(engine::Type<PlantSpotSaveData>& type) {
            // These literal keys, and the number behind FlowerSeedType, are the save format:
            // renaming a key or renumbering the enum would make earlier saves lose their entries
            // or name another seed.
            type.Field("<ID>k__BackingField", &PlantSpotSaveData::ID);
            type.Field("<FlowerSeedType>k__BackingField", &PlantSpotSaveData::FlowerSeedType);
        }
        int ID = 0;
        int FlowerSeedType = 0;
    };
    struct SaveList {
        static void Describe(engine::Type<SaveList>& type) { type.Field("list", &SaveList::list); }
        std::vector<PlantSpotSaveData> list;
    };
    struct PlantSpotSaveDataWrapper {
        static void Describe(engine::Type<PlantSpotSaveDataWrapper>& type) {
            type.Field("<Data>k__BackingField", &PlantSpotSaveDataWrapper::Data);
        }
        SaveList Data;
    };
    struct FlowerEntry {
        static void Describe(engine::Type<FlowerEntry>& type) {
            type.Field("Key", &FlowerEntry::Key);
            type.Field("Value", &FlowerEntry::Value).Required();
        }
        FlowerSeedType Key{};
        ItemDraggable::Template Value;
    };

    static void Describe(engine::Type<FirstFloorGardenController>& type) {
        using Self = FirstFloorGardenController;
        type.Field("plantSpotData", &Self::plantSpotData).Required();
        type.Field("sproutPrefab", &Self::sproutPrefab).Required();
        type.Field("grownSproutPrefab", &Self::grownSproutPrefab).Required();
        type.Field("flowerPrefabDictionary", &Self::flowerPrefabDictionary);
    }

    static ItemDraggable& SpawnDraggable(const ItemDraggable::Template& prefab, const ItemBase& plantedItem) {
        return ItemDraggable::InstantiateAndInheritParams(prefab, plantedItem);
    }

    void LoadComponentDataFromJSON(const std::string& json) override {
        // Loading may come before OnCreate, so the spots are built here if need be; OnCreate then
        // finds them and leaves the loaded seed types in place.
        EnsureSpots();
        const auto record = ReadSavedState<PlantSpotSaveDataWrapper>(json);
        if (!record) return;
        for (const PlantSpotSaveData& saved : record->Data.list) {
            for (const auto& spot : spots) {
                // Matching is by ID, not position, so spots can be reordered in the scene. A saved
                // ID with no spot is dropped, and a spot with no saved entry keeps its configured
                // seed type.
                if (spot->ID == saved.ID) spot->FlowerSeedType = static_cast<FlowerSeedType>(saved.FlowerSeedType);
            }
        }
    }
    std::string GetComponentDataJSON() override {
        EnsureSpots();
        PlantSpotSaveDataWrapper record;
        for (const auto& spot : spots) record.Data.list.push_back({spot->ID, static_cast<int>(spot->FlowerSeedType)});
        return engine::ToJson(record);
    }
    ComponentState IsModified() override { return state; }

private:
    /// Each spot is shared with the watering receiver of what grows in it.
    void EnsureSpots() {
        // Without this test a second call would append a duplicate of every spot, and saving would
        // write each ID twice.
        if (!spots.empty() || plantSpotData.empty()) return;
        for (const PlantSpotData& data : plantSpotData) spots.push_back(std::make_shared<PlantSpotData>(data));
    }

    void OnCreate() override {
        EnsureSpots();
        for (const auto& spot : spots) {
            ItemsContainer* container = spot->FlowerPlacement->Container();
            if (!container) continue;
            // Both listeners capture the shared pointer by value, so the spot outlives this loop;
            // OnItemAdded takes the pointer itself, as it passes shared ownership on to the
            // receiver.
            container->OnItemPlaced.Add(this, [this, spot](ItemBase& item) { OnItemAdded(item, spot); });
            container->OnItemRemoved.Add(this, [this, spot](ItemBase& item) { OnItemRemoved(item, *spot); });
            if (spot->DirtPileRenderer) spot->DirtPileRenderer->SetActive(false);
        }
    }

    void OnItemAdded(ItemBase& item, const std::shared_ptr<PlantSpotData>& spot) {
        FlowerGrowthStage stage = FlowerGrowthStage::Seed;
        // An item with a seed action but no plant stage is a fresh seed. One that has both counts
        // as a plant, so its own stage is used and the recorded seed type stays as it was.
        if (auto* seed = item.GetActionOfType<ActionGardenSeed>();
            seed && !item.HasActionOfType<ActionGardenPlantStage>()) {
            spot->FlowerSeedType = seed->SeedType();
            item.SetDisableState(ItemDisableType::DisableClicks);
            seed->DisableStacking();
            ZentBeaconWrapper::SendOnceEvent({SubCategories::INTERACTIONS, Stats::FIRST_FLOOR_PLANTED_ANY_FLOWER});
        } else if (auto* plant = item.GetActionOfType<ActionGardenPlantStage>()) {
            stage = plant->GrowthStage();
        }
        if (auto* receiver = item.GetActionOfType<ActionWateringPotReceive>()) {
            spot->ActionWateringPotReceive = receiver;
            receiver->InjectSpotData(spot);
            // Removing first leaves one listener per receiver even if the same item is placed
            // again; two would run OnWatered twice for one watering.
            receiver->WateringPotReceived.RemoveAll(this);
            receiver->WateringPotReceived.Add(this, &FirstFloorGardenController::OnWatered);
        }
        // A missing renderer costs only the visuals: the seed type, the listener and the modified
        // state are set whichever branch runs.
        if (!spot->FlowerRenderGroup) {
            Log::Error(fmt::format("Spot {0} sorting group is missing", spot->ID), this);
        } else if (!spot->HoleRenderer) {
            Log::Error(fmt::format("Spot {0} hole renderer is missing", spot->ID), this);
        } else {
            spot->HoleRenderer->SetActive(false);
            if (spot->DirtPileRenderer) spot->DirtPileRenderer->SetActive(true);
            spot->FlowerRenderGroup->SetSortingOrder(stage == FlowerGrowthStage::Seed ? SEED_PLANTED_ORDER
                                                                                      : FLOWER_ORDER);
        }
        state = ComponentState::Modified;
    }

    // The growing item is replaced, not changed: a seed gives sproutPrefab, Sprout gives
    // grownSproutPrefab, and GrownSprout gives the flower whose key equals the seed type recorded
    // at planting. New items take their parameters from the planted one, so it is destroyed last.
    void OnWatered(PlantSpotData& spot) {
        ItemsContainer* container = spot.FlowerPlacement->Container();
        if (!container || !container->HasItemsInside()) return;
        ItemBase* planted = container->GetItems().front();
        if (!planted) return;
        const auto* plant = planted->GetActionOfType<ActionGardenPlantStage>();
        const FlowerGrowthStage stage = plant ? plant->GrowthStage() : FlowerGrowthStage::Seed;
        if (!plant && planted->HasActionOfType<ActionGardenSeed>()) {
            SpawnDraggable(sproutPrefab, *planted).SetDisableState(ItemDisableType::DisableClicks);
        } else if (stage == FlowerGrowthStage::Sprout) {
            SpawnDraggable(grownSproutPrefab, *planted).SetDisableState(ItemDisableType::DisableClicks);
        } else if (stage == FlowerGrowthStage::GrownSprout) {
            const auto flower = std::ranges::find(flowerPrefabDictionary, spot.FlowerSeedType, &FlowerEntry::Key);
            if (flower != flowerPrefabDictionary.end()) {
                SpawnDraggable(flower->Value, *planted);
                // The flower is the last stage, so the garden stops listening to the receiver that
                // the spot now refers to.
                if (spot.ActionWateringPotReceive) spot.ActionWateringPotReceive->WateringPotReceived.RemoveAll(this);
                ZentBeaconWrapper::SendOnceEvent({SubCategories::INTERACTIONS, Stats::FIRST_FLOOR_GROWN_ANY_FLOWER});
            }
        } else {
            Log::Error("Incorrect Growth Stage", this);
        }
        planted->DestroyItem(true);
    }

    // Seeds are ignored, having no plant stage, and so is a plain Sprout. Taking a flower reopens
    // the hole and hides the dirt; removing a grown sprout resets its receiver, which then refuses
    // water until a spot is injected again.
    void OnItemRemoved(ItemBase& item, PlantSpotData& spot) {
        const auto* plant = item.GetActionOfType<ActionGardenPlantStage>();
        if (!plant) return;
        if (plant->GrowthStage() == FlowerGrowthStage::Flower) {
            if (spot.HoleRenderer) spot.HoleRenderer->SetActive(true);
            if (spot.DirtPileRenderer) spot.DirtPileRenderer->SetActive(false);
            ZentBeaconWrapper::SendOnceEvent({SubCategories::INTERACTIONS, Stats::FIRST_FLOOR_PICKED_ANY_FLOWER});
        } else if (plant->GrowthStage() == FlowerGrowthStage::GrownSprout) {
            if (auto* receiver = item.GetActionOfType<ActionWateringPotReceive>()) receiver->Reset();
        }
    }

    std::vector<PlantSpotData> plantSpotData;
    ItemDraggable::Template sproutPrefab, grownSproutPrefab;
    std::vector<FlowerEntry> flowerPrefabDictionary;
    ComponentState state = ComponentState::Unmodified;
    std::vector<std::shared_ptr<PlantSpotData>> spots;
};

ENGINE_REGISTER(FirstFloorGardenController);

}  // namespace rozized
