#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace rozized {

/// Prints and writing have one picture for each facing, so that they are never seen mirrored.
enum class AttachmentDirection { None, Flipped, Original };

/// Where a picture lies in the catalogue icon, whose frame is 360 wide, from the frame's middle.
struct IconData {
    engine::Vec2 IconAnchoredPosition{0};
    engine::Vec2 IconSizeDelta{0};
    float RotationZ = 0;
    /// Higher is in front.
    int IconChildIndex = 0;
    /// Kept whatever the item's colours; none leaves the part to its palette.
    engine::Ref<engine::Material> IconMaterial;
};

/// One picture of a wardrobe entry.
struct AttachmentData {
    /// The tags "_c0" to "_c2" in an image's name give its colour index; "_h0" to "_h2" also make it a highlight.
    static AttachmentData FromImage(std::string imageName, std::string attachmentName);

    bool IsImmutableColor() const { return ColorIndex == -1; }
    /// The eye variant that an attachment such as "iris3" is drawn for; empty for any other.
    std::string IrisVariant() const;
    /// The placeholder that it fills: its name without the eye variant.
    std::string PlaceholderName() const;

    int ColorIndex = -1;
    bool IsHighlight = false;
    bool IsIconPart = true;
    /// Shown in the icon only, and never worn.
    bool IsCustomIcon = false;
    std::string ImageName;
    std::string AttachmentName;
    AttachmentDirection Direction = AttachmentDirection::None;
    IconData Icon;
    engine::Ref<engine::Sprite> sprite;
};

}  // namespace rozized
