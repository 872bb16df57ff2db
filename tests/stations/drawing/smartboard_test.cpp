/*
 * Drives the smartboard with simulated touches and checks its colour buttons, finger drawing and
 * sponge. The fixture places the board so that world coordinates near (0, 0) fall on its drawing.
 * Tests then read single pixels by world position and compare the saved file before and after a
 * gesture. Releasing the drawing finger or the sponge is what brings the file up to date.
 */
#include "stations/drawing/smartboard_drawing_controller.h"

#include "actions/tap/click_action_state_changer.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/drag_controller.h"
#include "items/saving/savable_static_item.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;

/// The shipped board, its middle at the middle of the view.
class SmartboardTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        board = &Template<SmartboardDrawingController>("LabSmartboard").Instantiate({.position = Vec3(1.2f, -3, 0)});
        RunFrames(2);
    }

    Entity& Child(std::string_view path) const { return *board->GetEntity().Find(path); }
    ClickActionStateChanger& Button(std::string_view name) const {
        return *Child(name).GetComponent<ClickActionStateChanger>();
    }
    /// The pixel under a point of the world.
    Pixel At(Vec2 world) const {
        // The world point becomes a fraction of the sprite and then a pixel index, so a test can
        // name the same point for the touch and the check.
        const Texture& texture = *board->Surface().GetTexture();
        const Vec2 uv = DrawingSurface::WorldToUV(*Child("Drawing").GetComponent<SpriteRenderer>(), world);
        return texture.GetPixel(Vec2i(uv * Vec2(texture.Size())));
    }
    // Read gives no value while nothing has been saved. The file is keyed by the instance id of
    // the board's static item.
    std::optional<std::string> File() const {
        return files::Read(DrawingSurface::FilePath(board->GetComponent<SavableStaticItem>()->InstanceID()));
    }
    // Valid only while touch 0 is down, since the lookup is dereferenced directly.
    static Vec2 Finger() { return Camera::Main()->ScreenToWorld(Input::FindTouch(0)->position); }

    SmartboardDrawingController* board = nullptr;
};

TEST_F(SmartboardTest, TheLitButtonGivesTheColourAndChoosingAnotherPutsTheRestOut) {
    EXPECT_EQ(board->CurrentColor(), Color::FromBytes(0x4A, 0x33, 0x47));
    EXPECT_TRUE(Child("InkButton/Light").IsActive());

    // One press must change three things together: the colour, the state of the chosen button and
    // the lights of the other three.
    Press(Vec2(Child("RedButton").Position()));
    Release();

    EXPECT_EQ(board->CurrentColor(), Color::FromBytes(0xF2, 0x69, 0x5C));
    EXPECT_EQ(Button("RedButton").CurrentState(), 1);
    EXPECT_TRUE(Child("RedButton/Light").IsActive());
    for (const char* other : {"InkButton", "BlueButton", "GreenButton"}) {
        EXPECT_EQ(Button(other).CurrentState(), 0) << other;
        EXPECT_FALSE(Child(fmt::format("{}/Light", other)).IsActive()) << other;
    }
}

TEST_F(SmartboardTest, ASecondFingerIsIgnoredWhileTheFirstDraws) {
    Press({-2, 0}, 0);
    MoveTo({0, 0}, 0);
    Press({2, 2}, 1);
    MoveTo({3, 2}, 1);
    Release(1);
    EXPECT_FALSE(File()) << "the second finger's release saves nothing";
    Release(0);

    // (-1, 0) lies on the first finger's path from -2 to 0, and (2.5, 2) halfway along the
    // second's from 2 to 3.
    EXPECT_NE(At({-1, 0}), Pixel());
    EXPECT_EQ(At({2.5f, 2}), Pixel());
    ASSERT_TRUE(File());
}

TEST_F(SmartboardTest, TheSpongeLetGoOverTheBoardKeepsWhatItWiped) {
    Press({-3, -1});
    MoveTo({3, -1});
    Release();
    const std::optional<std::string> drawn = File();
    ASSERT_TRUE(drawn);

    ItemDraggable& sponge = Shipped("I_8950_0_BoardSponge", {10, kGround});
    Settle();
    Carry(sponge, {0, -2});
    const Vec2 rub = Vec2(sponge.GetEntity().Find("Rub")->Position());
    // Moving the finger by the gap between Rub and (0, -1) puts the wiping point on the line,
    // wherever the sponge is held.
    MoveTo(Finger() + Vec2(0, -1) - rub);
    RunFor(0.3f);
    EXPECT_EQ(At({0, -1}), Pixel()) << "wiped";
    Release();
    RunFrames();

    // A changed file shows that the wipe was saved on release. The pixel at -2.9, far from the
    // sponge, shows that the board was not simply cleared.
    EXPECT_NE(File(), drawn);
    EXPECT_NE(At({-2.9f, -1}), Pixel()) << "the rest of the line stays";
}

}  // namespace
}  // namespace rozized
