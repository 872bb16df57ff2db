#pragma once

#include <string_view>

namespace rozized {

/// The template that every avatar is made from. Items, saved records and templates are asked whether they are avatars
/// by their template's name, through IsAvatarTemplate.
inline constexpr const char* AVATAR_TEMPLATE_NAME = "Avatar";
inline bool IsAvatarTemplate(std::string_view templateName) { return templateName == AVATAR_TEMPLATE_NAME; }

enum class ItemType { None = -1, Default, Food, Avatar, Pet, WhippedCream, StylingItem, PackagedFood = 7 };

enum class ItemDisableType { None, DisableInteractions, DisableClicks, DisableBoth, DisableObject, DisableDragging };

enum class ItemRotation { Horizontal, Vertical };

/// Marks whatever keeps an item busy; the drag controllers do.
class IItemState {
public:
    virtual ~IItemState() = default;
};

/// An action whose particles its item starts and stops.
class IParticlePlayable {
public:
    virtual ~IParticlePlayable() = default;
    virtual void PlayParticles() = 0;
    virtual void StopParticles() = 0;
};

}  // namespace rozized
