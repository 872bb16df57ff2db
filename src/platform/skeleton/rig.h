#pragma once

#include <map>

#include "platform/assets/assets.h"
#include "platform/skeleton/clip.h"
#include "platform/skeleton/skin.h"

namespace engine {

struct RigBone {
    std::string name;
    /// Always lower than the bone's own index; -1 for the root.
    int parent = -1;
    BonePose setup;
};

struct RigSlot {
    std::string name;
    int bone = 0;
    /// The attachment of the setup pose; empty for none.
    std::string shows;
    Color color = Color::White();
};

/// The shared data of a skeleton, from content/skeletons (docs/skeletons.md). A Figure is one posed copy.
class Rig : public Asset {
public:
    static std::unique_ptr<Rig> LoadAsset(const std::string& name);

    const std::vector<RigBone>& Bones() const { return bones; }
    /// Back to front.
    const std::vector<RigSlot>& Slots() const { return slots; }
    const std::map<std::string, Skin, std::less<>>& Skins() const { return skins; }
    const std::map<std::string, Clip, std::less<>>& Clips() const { return clips; }
    /// Supplies whatever a figure's own skin lacks.
    const Skin& DefaultSkin() const { return *defaultSkin; }
    /// How long a clip takes to blend in over another, unless the caller says otherwise.
    float DefaultMix() const { return defaultMix; }

    // -1 or null for an unknown name.
    int BoneIndex(std::string_view name) const;
    int SlotIndex(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Clip* FindClip(std::string_view name) const;

private:
    friend class RigReader;

    std::vector<RigBone> bones;
    std::vector<RigSlot> slots;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Clip, std::less<>> clips;
    Skin* defaultSkin = nullptr;
    float defaultMix = 0.15f;
};

}  // namespace engine
