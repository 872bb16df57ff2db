#pragma once

#include "avatar/animation/animation_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "dressup/outfit/attachments_handler.h"
#include "support/item_test.h"

namespace rozized {

/// The shipped avatar in its default clothes, standing at kHome in an empty location.
class AvatarTest : public ItemTest {
protected:
    static constexpr engine::Vec2 kHome{0, -9};

    void SetUp() override {
        ItemTest::SetUp();
        avatar = &Dressed(kHome);
    }

    static ItemDraggable& Dressed(engine::Vec2 position) {
        ItemDraggable& made = Shipped("Avatar", position);
        Part<AttachmentsHandler>(made).SetDefaultClothes();
        RunFrames(2);
        return made;
    }
    static AnimationData& Definition(std::string_view name) { return engine::Assets::Get<AnimationData>(name); }
    /// An item beside the avatar that names these animation sets.
    static ItemDraggable& ItemWith(std::string_view sets, std::string_view moreFields = "") {
        return Item({10, -9}, fmt::format("ItemDraggable: {{animationSets: [{}], {}}}", sets, moreFields));
    }

    AnimationController& Animations() const { return Part<AnimationController>(*avatar); }
    AvatarItemsController& Hands() const { return Part<AvatarItemsController>(*avatar); }
    void Play(std::string_view name, bool tryStop = true) {
        Animations().PlayAnimation(&Definition(name), false, tryStop);
    }
    /// The names of the active definitions.
    std::vector<std::string> Active() const {
        std::vector<std::string> names;
        for (const AnimationData* data : Animations().ActiveAnimations()) names.push_back(data->Name());
        return names;
    }

    engine::Ref<ItemDraggable> avatar;
};

}  // namespace rozized
