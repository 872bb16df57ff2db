#pragma once

#include "platform/engine.h"

namespace engine {
class UiInputField;
}

namespace rozized {

/// The template names of every draggable item, in a fixed order. With none listed, it lists every item template of
/// the content.
class ItemPrefabsData : public engine::Asset {
public:
    /// An item id: "I_", digits, "_", digits.
    static constexpr const char* REGEX_PATTERN = "I_\\d+_\\d+";

    static void Describe(engine::Type<ItemPrefabsData>& type);

    /// The first name that holds an id of the text, or failing that the whole text, in any letter case.
    std::optional<std::string> GetPrefabName(std::string_view text) const;
    void AddItem(std::string name) { itemPrefabData.push_back(std::move(name)); }
    void Clear() { itemPrefabData.clear(); }
    bool IsEmpty() const { return itemPrefabData.empty(); }
    void FillFromContent();

private:
    std::vector<std::string> itemPrefabData;
};

/// The developers' tool that drops items into the location by their ids, one a line. It lies on the console, which
/// lasts the whole run.
class SpawnItemByIDManager : public engine::Component {
public:
    static void Describe(engine::Type<SpawnItemByIDManager>& type);

    std::optional<std::string> GetPrefabName(std::string_view text) const;
    /// Makes a copy of the tool's panel the first time, and then shows or hides it.
    void SpawnSelf();
    void OnSubmit(const std::string& text);

private:
    void OnCreate() override;
    engine::Routine Spawn(std::string text);

    engine::Ref<engine::UiInputField> inputField;
    engine::Ref<ItemPrefabsData> data;
    engine::Ref<engine::Entity> spawnedManager;
};

}  // namespace rozized
