#pragma once

#include "items/saving/savable_static_container.h"

namespace rozized {

/// The container of the avatars in the selection bar. It has no file: the avatar-scene list says who is in it.
class SavableAvatarSelectionSlot : public SavableStaticContainer {
public:
    /// An avatar's id followed by this is the preference that says it has been met.
    static constexpr const char* CHAR_FOUND_KEY = "found";

    static bool IsAvatarInsideContainer(std::string_view avatarID);

private:
    engine::Task<> LoadContainerItem(ContainerData target, std::vector<std::string> containerItems,
                                     bool isPortal) override;
};

}  // namespace rozized
