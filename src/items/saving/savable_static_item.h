#pragma once

#include "items/saving/item_records.h"
#include "save/components/savable_component.h"

namespace rozized {

/// Gives an object its save id, and saves the state of its savable components as one record (docs/saving.md).
class SavableStaticItem : public engine::Component {
public:
    static constexpr int ITEM_ID_NAME_LENGTH = 14;
    static constexpr int ITEM_ID_SUFFIX_LENGTH = 3;
    static constexpr const char* HOME_AREA_ITEMS = "HomeAreaMain";

    static void Describe(engine::Type<SavableStaticItem>& type);
    /// An id that no record and no object has.
    static std::string GetRandomItemID(std::string_view name);

    /// Draws an id when the object has none yet.
    const std::string& InstanceID() const;
    /// Empty when the object has none yet.
    const std::string& OriginalID() const { return id; }
    bool SetRandomItemID() { return SetItemID(GetRandomItemID(Name())); }
    bool TryResetItemIDToNull() { return SetItemID(""); }
    /// False when there neither was nor is an id.
    bool SetItemID(std::string itemID);

    /// Throws when a file cannot be written.
    virtual void SaveData(bool mirrorLocalPosition = false);
    /// Saves when HasUnsavedChanges.
    void TrySaveData();
    bool HasUnsavedChanges();
    /// Leaves the components aside. An object that has been written since it was loaded always counts as changed.
    virtual bool IsObjectHasChanges();
    /// For an object that was given a record which has no file.
    void MarkUnsaved() { fileMayDiffer = true; }
    void OnLoaded(const SavableStaticItemData& data);
    /// Whether the location's manager finds it among the fixed objects of the scene, and saves it with them.
    virtual bool IsFixedObject() const { return true; }

    /// Null when there is none under the key.
    ISavableComponent* GetSavableComponent(std::string_view componentKey) const;
    /// Every savable component, by the key that the record files its text under.
    const engine::OrderedMap<std::string, engine::Ref<ISavableComponent>>& SavableComponents() const {
        return componentsData;
    }

protected:
    void OnWire() override;
    void OnCreate() override;

    /// This object and those below it, as far as they are not items or saved by themselves.
    std::vector<engine::Entity*> OwnEntities() const;
    bool IsSavableComponentModified(ISavableComponent* component, const std::string& componentKey) const;
    /// A component whose text does not fit keeps its defaults, and the record is reported and copied aside.
    void LoadComponentsData(const SavableStaticItemData& data);
    /// The file that the object's record is read from and written to.
    virtual std::string RecordPath() const;
    /// The active scene's folder; that of the avatars for an id that stands in the selection bar.
    static std::string SceneFolder(std::string_view id);
    /// Fills in the id and the components' texts.
    void CaptureComponentsData(SavableStaticItemData& record);
    /// After SetItemID has given the object another id.
    virtual void OnIdChanged() {}

    /// Set once a record has been taken: from then on, what was loaded says nothing about the file.
    bool fileMayDiffer = false;

private:
    mutable std::string id;
    engine::OrderedMap<std::string, engine::Ref<ISavableComponent>> componentsData;
    std::optional<SavableStaticItemData> savableStaticItemData;
};

/// The first live one with that id, or null.
template <class Pointer, class T = std::remove_reference_t<decltype(*Pointer())>>
T* FindBySaveID(const std::vector<Pointer>& objects, std::string_view id) {
    const auto found = std::ranges::find_if(objects, [&](const T* each) { return each && each->InstanceID() == id; });
    return found == objects.end() ? nullptr : &**found;
}

}  // namespace rozized
