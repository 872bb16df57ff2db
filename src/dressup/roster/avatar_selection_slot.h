#pragma once

#include "platform/engine.h"

namespace rozized {

class AttachmentsHandler;
class AvatarHeightSavableComponent;
class SpriteButton;

/// A place in the roster: it shows an avatar to edit, or offers to make one.
class AvatarSelectionSlot : public engine::Component {
public:
    static void Describe(engine::Type<AvatarSelectionSlot>& type);

    /// Creates the next numbered avatar, in the selection bar, selects it and answers with its id.
    static std::string SaveNewAvatarData();

    void SetCurrentAvatarID(std::string id) { avatarID = std::move(id); }
    void LoadAvatar();
    void ToggleNewAvatarButton(bool show);

private:
    void OnCreate() override;
    void CreateNewAvatar();
    void EditAvatar();

    engine::Ref<SpriteButton> btnNewAvatar, btnNewAvatarCharacter, btnCustomizeAvatar;
    engine::Ref<AttachmentsHandler> attachmentsHandler;
    engine::Ref<AvatarHeightSavableComponent> avatarHeightSavableComponent;
    std::string avatarID;
};

}  // namespace rozized
