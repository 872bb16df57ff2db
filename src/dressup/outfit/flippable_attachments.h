#pragma once

#include "dressup/catalogue/attachment_data.h"
#include "platform/skeleton/skin.h"

namespace engine {
class Figure;
}

namespace rozized {

/// The pictures of one worn item that belong to one facing only. They come and go with the item.
class FlippableAttachmentDataController {
public:
    static bool CanSetAttachment(AttachmentDirection direction, bool isFlipped) {
        return direction != (isFlipped ? AttachmentDirection::Original : AttachmentDirection::Flipped);
    }

    /// In place of what the slot had for that direction. AttachmentDirection::None is not recorded.
    void TryAddData(int slot, engine::AttachmentPtr attachment, AttachmentDirection direction);
    /// Sets the figure's slots directly, so it has to be repeated after each change of skin.
    void Show(engine::Figure& figure, bool flipped) const;

private:
    struct FlippableAttachmentData {
        int slot;
        AttachmentDirection direction;
        engine::AttachmentPtr attachment;
    };

    std::vector<FlippableAttachmentData> attachments;
};

}  // namespace rozized
