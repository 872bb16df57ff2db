/*
 * Keeps the state of an object's components in one record under the object's id. OnWire files the
 * components under keys, and those keys join the two directions: CaptureComponentsData asks the
 * components for their texts, and LoadComponentsData hands the texts back. OnWire must therefore
 * have run before either. The record that OnLoaded keeps is compared with the present texts to
 * tell whether a save is due, until fileMayDiffer is set. The objects share idsInUse, which keeps
 * a drawn id from being drawn twice.
 */
#include "items/saving/savable_static_item.h"

#include "foundation/helpers/random_key.h"
#include "items/model/item_base.h"
#include "items/saving/avatars_bar.h"
#include "save/store/data_manager.h"

namespace rozized {

ENGINE_REGISTER(SavableStaticItem);

namespace {

/// Every id that has been drawn or that an object has had in this run; some of them have no file yet.
std::unordered_set<std::string> idsInUse;

bool HasRecord(const std::string& id) {
    // Static records lie in a folder per scene, so the folder is asked for at each call and
    // follows the active scene.
    const std::string scene = DataManager::SceneItemsSavingSubfolder();
    return DataManager::HasData<SavableItemData>(id, DataManager::DRAGGABLE_ITEMS) ||
           DataManager::HasData<SavableItemData>(id, DataManager::AVATARS_FOLDER) ||
           DataManager::HasData<SavableStaticItemData>(id, scene) ||
           DataManager::HasData<SavableStaticContainerData>(id, scene);
}

// The entity given is taken unchecked; a child that is an item or saves itself is left out with
// everything below it. Parents come before their children, an order that the numbered keys of
// OnWire rest on.
void CollectOwn(engine::Entity& entity, std::vector<engine::Entity*>& found) {
    found.push_back(&entity);
    for (engine::Entity* child : entity.Children()) {
        if (!child->GetComponent<SavableStaticItem>() && !child->GetComponent<ItemBase>()) CollectOwn(*child, found);
    }
}

}  // namespace

void SavableStaticItem::Describe(engine::Type<SavableStaticItem>& type) {
    type.Field("id", &SavableStaticItem::id);
    type.Field("componentsData", &SavableStaticItem::componentsData);
}

std::vector<engine::Entity*> SavableStaticItem::OwnEntities() const {
    std::vector<engine::Entity*> found;
    CollectOwn(GetEntity(), found);
    return found;
}

void SavableStaticItem::OnWire() {
    for (const engine::Entity* entity : OwnEntities()) {
        for (engine::Component* component : entity->Components()) {
            auto* savable = dynamic_cast<ISavableComponent*>(component);
            const auto isThis = [&](const auto& entry) { return entry.second == savable; };
            // A component that is listed already keeps its key and does not get a second one.
            if (!savable || std::ranges::any_of(componentsData, isThis)) continue;

            const std::string name = savable->SaveKey().empty() ? component->GetType().name : savable->SaveKey();
            std::string key = name;
            // Two components named Lamp get the keys Lamp and Lamp_2, a third gets Lamp_3. The
            // numbers follow the order of entities and components, so reordering namesakes would
            // hand each the other's saved text.
            for (int count = 2; componentsData.Contains(key); ++count) key = fmt::format("{}_{}", name, count);
            componentsData[key] = savable;
        }
    }
}

void SavableStaticItem::OnCreate() {
    // An id that the object already has is noted, so that GetRandomItemID does not draw it for
    // another.
    if (!id.empty()) idsInUse.insert(id);
}

std::string SavableStaticItem::GetRandomItemID(std::string_view name) {
    while (true) {
        std::string candidate = fmt::format("{}_{}", engine::Utf16Prefix(name, ITEM_ID_NAME_LENGTH),
                                            RandomKeyGenerator::GetRandomKey(ITEM_ID_SUFFIX_LENGTH));
        // The insertion both tests and reserves the id, so a second draw cannot return it even
        // before a record exists. With the name WoodenKitchenChair and a limit of 14, the id
        // begins with WoodenKitchenC_ and ends in the random suffix.
        if (!HasRecord(candidate) && idsInUse.insert(candidate).second) return candidate;
    }
}

const std::string& SavableStaticItem::InstanceID() const {
    if (id.empty()) id = GetRandomItemID(Name());
    return id;
}

// Setting the same id again returns true but does not call OnIdChanged. The former id stays in
// idsInUse, so it is not drawn again in this run.
bool SavableStaticItem::SetItemID(std::string itemID) {
    if (id.empty() && itemID.empty()) return false;
    const bool changed = id != itemID;
    id = std::move(itemID);
    idsInUse.insert(id);
    if (changed) OnIdChanged();
    return true;
}

ISavableComponent* SavableStaticItem::GetSavableComponent(std::string_view componentKey) const {
    const auto* component = componentsData.Find(componentKey);
    return component ? component->Get() : nullptr;
}

void SavableStaticItem::SaveData(bool) {
    SavableStaticItemData record;
    CaptureComponentsData(record);
    DataManager::SaveSceneItem(record.id, record, SceneFolder(record.id));
}

void SavableStaticItem::CaptureComponentsData(SavableStaticItemData& record) {
    // Set before the steps that may throw, so that an object whose save fails still counts as
    // changed.
    fileMayDiffer = true;
    record.id = InstanceID();
    int index = 0;
    for (const auto& [key, component] : componentsData) {
        if (component) {
            record.componentsData[key] = component->GetComponentDataJSON();
        } else {
            // The key is then missing from the record, while the other components are still
            // captured.
            engine::LogWarning(fmt::format("ComponentData is null at index {}, key:{}, itemID: {}", index, key, id));
        }
        ++index;
    }
}

void SavableStaticItem::TrySaveData() {
    if (HasUnsavedChanges()) SaveData();
}

bool SavableStaticItem::HasUnsavedChanges() {
    // The object's own answer comes first, since asking a component may mean writing out its whole
    // state.
    return IsObjectHasChanges() || std::ranges::any_of(componentsData, [&](const auto& entry) {
               return IsSavableComponentModified(entry.second, entry.first);
           });
}

bool SavableStaticItem::IsObjectHasChanges() { return fileMayDiffer || !savableStaticItemData; }

bool SavableStaticItem::IsSavableComponentModified(ISavableComponent* component,
                                                   const std::string& componentKey) const {
    if (!component) return false;
    const ComponentState state = component->IsModified();
    // A component that knows its state is believed. An Unknown one without a key cannot be looked
    // up in the record, and counts as unchanged.
    if (state != ComponentState::Unknown || componentKey.empty()) return state == ComponentState::Modified;
    if (!savableStaticItemData) return true;
    const std::string text = component->GetComponentDataJSON();
    const std::string* loaded = savableStaticItemData->componentsData.Find(componentKey);
    // The texts must match exactly. An empty text, or a key that the loaded record lacks, counts
    // as a change.
    return text.empty() || !loaded || *loaded != text;
}

void SavableStaticItem::OnLoaded(const SavableStaticItemData& data) {
    savableStaticItemData = data;
    LoadComponentsData(data);
}

void SavableStaticItem::LoadComponentsData(const SavableStaticItemData& data) {
    // The id comes first, because RecordPath builds the path of a damaged record from it.
    SetItemID(data.id);
    for (const auto& [key, text] : data.componentsData) {
        // A text whose key no component here has is passed over without a warning.
        if (!componentsData.Contains(key)) continue;
        ISavableComponent* component = GetSavableComponent(key);
        if (!component) {
            engine::LogWarning(fmt::format("componentsData[{}] is null, of {}", key, Name()), this);
            continue;
        }
        std::string damage;
        try {
            // The result is dropped on purpose: what was noted before this component's turn must
            // not be blamed on it.
            TakeDamagedState();
            component->LoadComponentDataFromJSON(text);
            damage = TakeDamagedState();
        } catch (const std::exception& error) {
            // An exception ends the loading of this component only; the loop goes on with the
            // next.
            damage = error.what();
        }
        if (!damage.empty()) {
            DataManager::KeepDamagedCopy(RecordPath(), fmt::format("the state {} does not fit: {}", key, damage));
            // The next save writes the others' states and this one's defaults over it.
            fileMayDiffer = true;
        }
    }
}

std::string SavableStaticItem::SceneFolder(std::string_view id) {
    return IAvatarsBar::Holds(id) ? DataManager::AVATARS_FOLDER : DataManager::SceneItemsSavingSubfolder();
}

std::string SavableStaticItem::RecordPath() const {
    // InstanceID draws an id when there is none, so asking for the path can give the object one.
    return DataManager::GetDataPath<SavableStaticItemData>(InstanceID(), SceneFolder(InstanceID()));
}

}  // namespace rozized
