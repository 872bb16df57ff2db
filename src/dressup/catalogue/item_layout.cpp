#include "dressup/catalogue/item_layout.h"

#include "dressup/catalogue/item_base_so.h"
#include "foundation/helpers/collection_extensions.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/figure.h"

namespace rozized {
namespace {

using CollectionExtensions::Contains;
using engine::Rect;
using engine::Vec2;

/// How much of the icon's frame the pictures may take up, and how far a small thing is enlarged to do so.
constexpr float kIconContentSize = 290;
constexpr float kLargestIconScale = 240;
constexpr float kShoulderHeight = 3.5f;
constexpr float kSmallestTouchSize = 1.5f;

int SlotOf(const AttachmentData& picture) { return AvatarRig().SlotIndex(picture.PlaceholderName()); }

const engine::Frame2D& RestingFrame(const AttachmentData& picture) {
    static const engine::Figure figure(AvatarRig());
    return figure.Slots()[SlotOf(picture)].bone->frame;
}

template <class Predicate>
std::optional<Rect> BoundsOf(const ItemBaseSO& item, Predicate counts) {
    std::optional<Rect> all;
    for (const AttachmentData& picture : item.AttachmentsData) {
        if (!picture.sprite || SlotOf(picture) < 0 || !counts(picture)) continue;
        const Rect bounds = picture.sprite->Bounds().Transformed(RestingFrame(picture).ToMatrix());
        all = all ? all->Including(bounds) : bounds;
    }
    return all;
}

bool BelongsInIcon(const ItemBaseSO& item, const AttachmentData& picture) {
    if (!picture.sprite || SlotOf(picture) < 0 || picture.Direction == AttachmentDirection::Flipped) return false;
    // Bodies differ only in their faces.
    if (item.GetCategory() == Category::Body) return RestingFrame(picture).origin.y > kShoulderHeight;
    // A pair of hands is too far apart to be shown large.
    if (item.GetCategory() == Category::Gloves || item.GetCategory() == Category::Bracelet) {
        return picture.AttachmentName.ends_with("_l");
    }
    return picture.IrisVariant().empty() || picture.IrisVariant() == "1";
}

void LayOutIcon(ItemBaseSO& item) {
    for (AttachmentData& picture : item.AttachmentsData) picture.IsIconPart &= BelongsInIcon(item, picture);
    const std::optional<Rect> all = BoundsOf(item, [](const AttachmentData& picture) { return picture.IsIconPart; });
    if (!all) return;

    const float scale = std::min(kIconContentSize / std::max(all->Size().x, all->Size().y), kLargestIconScale);
    for (AttachmentData& picture : item.AttachmentsData) {
        if (!picture.IsIconPart) continue;
        const engine::Frame2D& frame = RestingFrame(picture);
        const Rect own = picture.sprite->Bounds();
        picture.Icon = {(frame.Point(own.Center()) - all->Center()) * scale, own.Size() * scale, frame.Rotation(),
                        SlotOf(picture), picture.Icon.IconMaterial};
    }
}

void LayOutLooseItem(ItemBaseSO& item) {
    StylingDraggableData& data = item.DraggableData;
    const std::optional<Rect> all = BoundsOf(item, [&](const AttachmentData& picture) {
        return !picture.IsCustomIcon && !Contains(data.ignoredAttachments, picture.AttachmentName);
    });
    if (!all || !data.IsEmpty()) return;

    data.position = {-all->Center().x, -all->min.y};
    // The boxes are also where a finger takes the thing, so a stud or a bow gets the touch area of any small item.
    data.size = glm::max(all->Size(), Vec2(kSmallestTouchSize));
    data.offset = {0, data.size.y / 2};
    if (data.stackablePosition == Vec2(0)) data.stackablePosition = {0, all->Size().y / 2};
}

}  // namespace

const engine::Rig& AvatarRig() {
    static const engine::Rig& rig = engine::Assets::Get<engine::Rig>("avatar");
    return rig;
}

void LayOutItem(ItemBaseSO& item) {
    LayOutIcon(item);
    LayOutLooseItem(item);
}

}  // namespace rozized
