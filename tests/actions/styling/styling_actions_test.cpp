/*
 * Dresses, sprays, perfumes and tickles avatars, and lets them hold a pet. Most cases carry
 * shipped items over an avatar standing on a common floor height and then read the outfit, the
 * running animation or the particles. Where timing decides, the action is started and stopped
 * directly, so that the length of a touch is exact. Pieces taken off are looked for as loose items
 * in the scene.
 */
#include "actions/styling/dress_up_actions.h"
#include "actions/styling/grooming_actions.h"
#include "avatar/animation/animation_controller.h"
#include "avatar/body/flip_on_drag_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "dressup/outfit/attachments_handler.h"
#include "dressup/outfit/custom_head_bounds.h"
#include "dressup/outfit/styling_item_controller.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/puppet.h"
#include "support/item_test.h"

namespace rozized {
namespace {

class StylingTest : public ItemTest {
protected:
    static constexpr float kFloor = -10;
    // Face height is -10 + 4.5 = -5.5, where things for the head have to be released to reach it.
    static constexpr float kFace = kFloor + 4.5f;

    /// In the default clothes.
    static ItemDraggable& Avatar(float x) {
        ItemDraggable& avatar = Shipped("Avatar", {x, kFloor});
        Outfit(avatar).SetDefaultClothes();
        RunFrames(2);
        return avatar;
    }
    static AttachmentsHandler& Outfit(const ItemBase& avatar) { return Part<AttachmentsHandler>(avatar); }
    static void Wear(const ItemBase& avatar, std::string_view id) {
        Outfit(avatar).Wear(engine::Assets::Get<ItemBaseSO>(id));
    }
    static std::string HairColor(const ItemBase& avatar) {
        return Outfit(avatar).GetSkinData(Category::Hair_Base)->GetColorPalette(0)->PaletteID();
    }
    // Entries of pieces lying in the world, as opposed to those worn by an avatar.
    static std::vector<std::string> LoosePieces() {
        std::vector<std::string> ids;
        for (auto* loose : engine::Scenes::FindAll<StylingItemController>())
            ids.push_back(loose->GetItemBaseSO()->ItemID());
        return ids;
    }
};

TEST_F(StylingTest, SomethingReleasedOverTwoAvatarsIsWornByOnlyOne) {
    ItemDraggable& left = Avatar(-1);
    ItemDraggable& right = Avatar(1);
    // Both start with a beret so that the crown has to push one off. A single loose beret at the
    // end proves that one avatar changed hats and the other was left alone.
    for (const ItemBase* avatar : {&left, &right}) Wear(*avatar, "hat_beret");
    Drag(Shipped("I_5017_1_StickerNose", {10, kFloor}), {0, kFace});
    Drag(Shipped("I_5103_0_Crown", {10, kFloor}), {0, kFace});

    for (const char* id : {"clown_nose", "hat_crown"}) {
        // Two truth values that differ mean that exactly one of the avatars wears the piece.
        EXPECT_NE(Outfit(left).IsItemSelected(id), Outfit(right).IsItemSelected(id)) << id;
    }
    EXPECT_THAT(LoosePieces(), testing::ElementsAre("hat_beret"));
}

TEST_F(StylingTest, ASprayNeedsItsTimeAndIsNotStoppedByAnotherThatLeaves) {
    ItemDraggable& avatar = Avatar(0);
    ItemDraggable& pink = Shipped("I_5001_0_SprayPink", {10, kFloor});
    ItemDraggable& blue = Shipped("I_5001_1_SprayBlue", {14, kFloor});
    auto& hair = Part<ActionDressUpItemColorReceive>(avatar);

    hair.StartAction(blue);
    // Too short to colour. The second that follows shows that stopping also cancelled the rest of
    // the spraying.
    RunFor(0.2f);
    hair.StopAction(blue);
    RunFor(1);
    EXPECT_EQ(HairColor(avatar), "hair_brown");

    hair.StartAction(pink);
    hair.StartAction(blue);
    // Blue leaves while pink is still at work. The stop must end blue's part alone, so the hair
    // turns pink a second later.
    hair.StopAction(blue);
    RunFor(1);
    EXPECT_EQ(HairColor(avatar), "hair_pink");
}

TEST_F(StylingTest, AScentLastsFromTheLastTouchAndAnotherBottleTakesOverAtOnce) {
    ItemDraggable& avatar = Avatar(0);
    auto& heart = Part<ActionPerfumeProvide>(Shipped("I_5003_0_PerfumeHeart", {10, kFloor}));
    auto& flower = Part<ActionPerfumeProvide>(Shipped("I_5003_1_PerfumeFlower", {14, kFloor}));
    const auto emitters = avatar.GetEntity().GetComponentsInChildren<engine::ParticleEmitter>();
    // The avatar may carry several emitters, so the scent is picked by its entity's name. The
    // result is dereferenced at once and therefore has to exist.
    const engine::ParticleEmitter& scent =
        **std::ranges::find_if(emitters, [](const auto* each) { return each->GetEntity().Name() == "Scent"; });
    const auto shows = [&](std::string_view sprite) {
        return std::ranges::any_of(scent.Sprites(), [&](const auto& each) { return each->Name() == sprite; });
    };
    const auto touch = [&](ActionPerfumeProvide& bottle) {
        bottle.StartAction(avatar);
        RunFor(0.5f);
        bottle.StopAction(avatar);
    };

    touch(heart);
    // The scent ends between 4.8 and 5.2 seconds after the bottle was taken away. The half second
    // of touching is not part of that time.
    RunFor(4.8f);
    EXPECT_TRUE(scent.IsEmitting());
    RunFor(0.4f);
    EXPECT_FALSE(scent.IsEmitting());

    // Once it has gone, the same bottle brings it back.
    touch(heart);
    EXPECT_TRUE(scent.IsEmitting());
    EXPECT_TRUE(shows("studio/scent_heart"));
    // The heart scent is still in the air here. The flower must replace its sprites and not merely
    // join them.
    touch(flower);
    EXPECT_TRUE(scent.IsEmitting());
    EXPECT_TRUE(shows("studio/scent_flower"));
    EXPECT_FALSE(shows("studio/scent_heart"));
}

TEST_F(StylingTest, APieceTakenOffIntoTheWorldIsNoLongerInTheSavedOutfit) {
    ItemDraggable& avatar = Avatar(0);
    Drag(Shipped("I_5120_0_Snorkel", {10, kFloor}), {0, kFace});
    EXPECT_TRUE(Part<AvatarItemsController>(avatar).HasStylingItemAnimations());

    ASSERT_TRUE(Outfit(avatar).TryRemoveDraggableItem("mask_snorkel"));
    Settle();
    EXPECT_THAT(LoosePieces(), testing::ElementsAre("mask_snorkel"));
    // Loads the outfit from its saved state again. Had taking the snorkel off not been saved, it
    // would be back on the face.
    Outfit(avatar).LoadAvatar(avatar.ItemID());
    EXPECT_FALSE(Outfit(avatar).IsItemSelected("mask_snorkel"));
}

TEST_F(StylingTest, ALoosePieceHasTheBoxesOfItsEntryAtTheScaleOfItsCategory) {
    const struct {
        const char* entry;
        float scale;
    } cases[] = {{"earrings_studs", 1}, {"hat_crown", 0.7f}, {"fringe_wavy", 0.7f}};
    for (const auto& [entry, scale] : cases) {
        auto& loose = Spawn<StylingItemController>(fmt::format("extends: StylingItem\nentry: {}", entry));
        const StylingDraggableData& layout = engine::Assets::Get<ItemBaseSO>(entry).DraggableData;
        const auto& bounds = *loose.GetEntity().Find("Bounds")->GetComponent<engine::BoxCollider>();
        // Size and height shrink together, while the sideways offset stays as it is. A box of 2 by
        // 3 with offset 1.5 at scale 0.7 becomes 1.4 by 2.1 with offset 1.05, so its bottom
        // remains at 0.
        EXPECT_EQ(bounds.Size(), layout.size * scale) << entry;
        EXPECT_EQ(bounds.Offset(), engine::Vec2(layout.offset.x, layout.offset.y * scale)) << entry;
        // It stands on its base, and even a stud can be taken with a finger.
        EXPECT_NEAR(bounds.Offset().y - bounds.Size().y / 2, 0, 1e-5f) << entry;
        EXPECT_GE(std::min(layout.size.x, layout.size.y), 1.5f) << entry;
    }
}

TEST_F(StylingTest, TheHeadStaysLargeWhileAnyHeadgearIsWorn) {
    ItemDraggable& avatar = Avatar(0);
    const auto& head = *Part<CustomHeadBounds>(avatar).GetComponent<engine::PolygonCollider>();
    // A copy, because the collider's points change with the headgear and are compared with these
    // later.
    const std::vector bare = head.Points();
    Wear(avatar, "hat_cap");
    Wear(avatar, "mask_hero");

    Wear(avatar, "glasses_sun");
    EXPECT_NE(head.Points(), bare);
    // With the cap gone the outline is the bare one again, although the sunglasses were put on
    // last: they don't enlarge the head by themselves.
    Outfit(avatar).RemoveCurrentItem(Category::Hat);
    EXPECT_EQ(head.Points(), bare);
}

TEST_F(StylingTest, APrintReadsInBothFacingsThroughRefreshesAndGoesWithItsTop) {
    ItemDraggable& avatar = Avatar(0);
    // Reads the slot anew at each call and gives an empty text when nothing is shown there.
    const auto print = [&] {
        const engine::Attachment* shown = Outfit(avatar).GetPuppet().GetFigure().FindSlot("top_detail")->Shown();
        return shown ? shown->sprite->Name() : "";
    };
    auto& facing = Part<FlipOnDragController>(avatar);
    facing.SetToFlipped();
    // Put on while the avatar is already flipped, so the flipped picture must be chosen at once
    // and not just at the next turn.
    Wear(avatar, "top_football");
    EXPECT_EQ(print(), "dressup/tops/seven_flipped");

    facing.SetToDefaultOrientation(true);
    EXPECT_EQ(print(), "dressup/tops/seven");
    Outfit(avatar).RefreshSkeleton();
    EXPECT_EQ(print(), "dressup/tops/seven");

    Wear(avatar, "top_plain");
    // Turning picks the picture for the new facing, and must not bring back the print of a top
    // that is no longer worn.
    facing.SetToFlipped();
    EXPECT_EQ(print(), "");
}

TEST_F(StylingTest, AFeatherTicklesOnlyWhileItTouches) {
    auto& animations = Part<AnimationController>(Avatar(0));
    Carry(Shipped("I_5022_0_Feather", {10, kFloor}), {0, kFace});
    RunFor(0.5f);
    EXPECT_TRUE(animations.IsAnimationPlaying(AnimationName::EmotionLaugh));
    // Moved away without being released, so it is the lost touch that ends the laugh and not a
    // drop.
    MoveTo({12, kFace});
    RunFor(0.5f);
    EXPECT_FALSE(animations.IsAnimationPlaying(AnimationName::EmotionLaugh));
}

TEST_F(StylingTest, AnAvatarReachesForAPetInFrontOfItAndKeepsItInItsArms) {
    ItemDraggable& avatar = Avatar(0);
    ItemDraggable& cat = Shipped("I_8066_0_Cat", {-12, kFloor});
    const auto reaches = [&] { return Part<AnimationController>(avatar).IsAnimationPlaying(AnimationName::PetHold); };

    // The cat at -2.5 is nearer than the one at 3 but behind the avatar, so it is the side and not
    // the distance alone that decides.
    for (const auto& [x, expected] : {std::pair(-2.5f, false), {3.0f, true}}) {
        Carry(cat, {x, kFloor + 2});
        RunFor(0.5f);
        EXPECT_EQ(reaches(), expected) << x;
        // Carried off before the release, so that the avatar doesn't take the cat and the next
        // round starts with empty arms.
        MoveTo({12, kFloor});
        RunFor(0.5f);
        EXPECT_FALSE(reaches());
        Release();
        Settle();
    }

    // This time the cat is let go within reach. The arms stay in the holding pose after the drag
    // has ended, and the cat plays its own clip for being held.
    Drag(cat, {1.2f, kFloor + 1.5f});
    EXPECT_TRUE(Part<AvatarItemsController>(avatar).HasPet());
    EXPECT_TRUE(reaches());
    EXPECT_EQ(Part<engine::Puppet>(cat).ClipName(), "hold_idle");
}

}  // namespace
}  // namespace rozized
