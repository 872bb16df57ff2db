#pragma once

#include "items/saving/savable_static_container.h"

namespace rozized {

/// The container of the avatars in the selection bar. It has no file: the avatar-scene list says who is in it.
class SavableAvatarSelectionSlot : public SavableStaticContainer {
public:
    bool IsFixedObject() const override { return false; }

private:
    engine::Task<> LoadContainerItem(ContainerData target, std::vector<std::string> containerItems,
                                     bool isPortal) override;
};

}  // namespace rozized
