#include "dressup/catalogue/item_base_so.h"
#include "dressup/outfit/styling_item_controller.h"
#include "items/location/area_bounds_manager.h"
#include "items/saving/savable_item.h"
#include "platform/render/camera.h"
#include "support/avatar_test.h"

namespace rozized {
namespace {

using engine::Vec2;

class HeadTest : public AvatarTest {
protected:
    static float Floor() { return AreaBoundsManager::Instance()->AreaYBounds().y; }
    /// Wears the cap, and presses on it where the avatar stands.
    ItemDraggable& PullOffACapAt(Vec2 feet) {
        avatar->GetEntity().SetPosition({feet, avatar->Position().z});
        Part<AttachmentsHandler>(*avatar).SetItem(&engine::Assets::Get<ItemBaseSO>("hat_cap"));
        RunFrames(2);
        Press(avatar->GetEntity().Find("Visual/Figure/Head/Crown")->Position());
        const std::vector<StylingItemController*> pulled = engine::Scenes::FindAll<StylingItemController>();
        EXPECT_EQ(pulled.size(), 1u);
        ItemDraggable& piece = *engine::Ref(pulled.at(0)->GetEntity().GetComponent<ItemDraggable>());
        EXPECT_TRUE(piece.IsDragging());
        return piece;
    }
};

// The open bar lowers the view, and the avatars in it stand below the floor. A save while the piece is carried puts it
// back where it was picked up, which must be a place that is still in reach once the bar has closed.
TEST_F(HeadTest, APiecePulledOffBelowTheFloorIsPutBackOnTheFloorByASave) {
    engine::Camera::Main()->GetEntity().SetLocalPosition({0, -9, 0});
    ItemDraggable& piece = PullOffACapAt({6, Floor() - 12});
    ASSERT_LT(piece.Position().y, Floor() - 2);

    MoveTo({0, 0});
    piece.GetSavableItem()->TrySetLastValidPosition();
    EXPECT_NEAR(piece.Position().x, 6, 0.5f);
    EXPECT_GE(piece.Position().y, Floor());
    Release();
}

}  // namespace
}  // namespace rozized
