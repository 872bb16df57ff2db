#pragma once

#include "foundation/helpers/serializable_list.h"
#include "items/model/item_types.h"

namespace rozized {

using IdList = SerializableList<std::string>;

/// The record of a fixed object.
struct SavableStaticItemData {
    static constexpr bool ID_IS_FILE_NAME = true;

    static void Describe(engine::Type<SavableStaticItemData>& type);

    void ResetID(std::string_view objectName);
    void SetComponentJSON(const std::string& componentKey, std::string componentJSON) {
        componentsData[componentKey] = std::move(componentJSON);
    }

    std::string id;
    /// The JSON text of each savable component.
    engine::OrderedMap<std::string, std::string> componentsData;
};

/// The record of a fixed object that holds items.
struct SavableStaticContainerData : SavableStaticItemData {
    static void Describe(engine::Type<SavableStaticContainerData>& type);

    /// The ids of what each container holds.
    SerializableList<IdList> containersData;
};

/// The record of a loose item or an avatar.
struct SavableItemData : SavableStaticContainerData {
    static constexpr const char* AVATAR_PREFAB_NAME = AVATAR_TEMPLATE_NAME;
    static constexpr float ROUNDING_SIZE = 1e7f;

    static void Describe(engine::Type<SavableItemData>& type);

    bool IsAvatar() const { return IsAvatarTemplate(prefabName); }
    /// Whether a location lists it itself; what is inside something is listed there, and avatars have their own list.
    bool IsLoose() const { return !IsAvatar() && !isInsideOtherObject; }
    /// To seven decimals.
    void SetRoundedPosition(engine::Vec3 exact);
    /// The subfolder of its file.
    const char* Folder() const;
    void Save() const;

    std::string prefabName;
    /// Local to the item's parent when it is inside another object.
    engine::Vec3 position{0};
    bool isInsideOtherObject = false;
};

}  // namespace rozized
