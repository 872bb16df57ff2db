/*
 * Holds the pictures of an item that depend on the way the figure faces, and puts the matching
 * ones into its slots.
 */
#include "dressup/outfit/flippable_attachments.h"

#include "platform/skeleton/figure.h"

namespace rozized {

void FlippableAttachmentDataController::TryAddData(int slot, engine::AttachmentPtr attachment,
                                                   AttachmentDirection direction) {
    if (direction == AttachmentDirection::None) return;
    // Slot and direction must both match, so one slot can hold a picture for each facing.
    std::erase_if(attachments, [&](const auto& data) { return data.slot == slot && data.direction == direction; });
    attachments.push_back({slot, direction, std::move(attachment)});
}

void FlippableAttachmentDataController::Show(engine::Figure& figure, bool flipped) const {
    // The two facings may share a slot, so all are cleared before any is set.
    for (const FlippableAttachmentData& data : attachments) figure.Slots()[data.slot].attachment = nullptr;
    for (const FlippableAttachmentData& data : attachments) {
        // A flipped figure skips Original pictures and an unflipped one skips Flipped ones.
        if (CanSetAttachment(data.direction, flipped)) figure.Slots()[data.slot].attachment = data.attachment;
    }
}

}  // namespace rozized
