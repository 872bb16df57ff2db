/*
 * Drives a dressed avatar through poses, emotes, dances, drags and seats, and checks what its
 * animation controller plays. Many tests compare Active, the names that count as playing, with
 * ClipOn, the clip that is on one track. The two can differ: during an outro or a drag a clip runs
 * while Active is empty. A plain Play of a name that is already active switches it off, so several
 * tests call it twice.
 */
#include "avatar/animation/avatar_data_controller.h"
#include "avatar/body/flip_on_drag_controller.h"
#include "avatar/debug/avatar_debug_manager.h"
#include "avatar/definitions/animations_data.h"
#include "avatar/saving/avatar_height_savable_component.h"
#include "avatar/saving/savable_avatar.h"
#include "dressup/catalogue/item_base_so.h"
#include "platform/input/input.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/skeleton/figure.h"
#include "platform/skeleton/puppet.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_label.h"
#include "support/avatar_test.h"

namespace rozized {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class AvatarAnimationTest : public AvatarTest {
protected:
    std::vector<std::string> Skins() const {
        std::vector<std::string> names;
        for (const auto& skin : Part<AttachmentsHandler>(*avatar).ShownSkins()) names.push_back(skin.name);
        return names;
    }
};

// A loopable definition needs a _loop clip; any other is content with a _full, a _random or a clip
// of the bare name. The lookup at the end compares pointers, so two definitions with the same name
// and track would fail here. Idle and dragging definitions skip that lookup but not the checks
// before it.
TEST_F(AvatarAnimationTest, EveryDefinitionHasItsClipsAndSkins) {
    const engine::Rig& rig = Animations().GetPuppet().GetRig();
    const AnimationsData& catalogue = AnimationsDataManager::GetAnimationsData();
    for (const AnimationData* data : engine::Assets::All<AnimationData>()) {
        const auto has = [&](const char* suffix) { return rig.FindClip(data->MainAnimationName + suffix) != nullptr; };
        EXPECT_TRUE(data->IsLoopable() ? has("_loop") : has("_full") || has("_random") || has("")) << data->Name();
        for (const std::string& skin : data->SkinNames) EXPECT_TRUE(rig.FindSkin(skin)) << skin;
        if (data->TrackName == TrackName::Idle || data->TrackName == TrackName::Dragging) continue;
        EXPECT_EQ(catalogue.GetAnimationDataByNameAndTrack(data->AnimationName, data->TrackName), data) << data->Name();
    }
}

TEST_F(AvatarAnimationTest, APoseWaitsForTheOutroOfADance) {
    Play("Dance01");
    RunFor(1);
    EXPECT_EQ(Animations().ClipOn(TrackName::PoseBody), "poses/dance_01_loop");
    Play("Kneel");
    RunFor(0.3f);
    EXPECT_EQ(Animations().ClipOn(TrackName::PoseBody), "poses/dance_01_end");
    // During the outro neither pose counts as active: the dance is ending and Kneel has not begun.
    // Kneel plays on another track, so PoseBody is empty once it has started.
    EXPECT_THAT(Active(), IsEmpty());
    RunFor(0.6f);
    EXPECT_THAT(Active(), ElementsAre("Kneel"));
    EXPECT_EQ(Animations().ClipOn(TrackName::PoseBody), "");
}

TEST_F(AvatarAnimationTest, RestartingKeepsOneEntryAndIsSavedOnce) {
    for (const char* name : {"EmotionHappy", "EmotionHappy", "PoseWave", "PoseWave", "PoseSit", "PoseSit"}) {
        // With false, a repeated name starts again instead of being switched off, so all three are
        // still active at the end. The two arrays in the record pair up by index: 115 with track
        // 1, 302 with 4 and 200 with 3.
        Play(name, false);
        RunFor(0.4f);
    }
    const std::string json = Part<AvatarDataController>(*avatar).GetComponentDataJSON();
    EXPECT_EQ(json, R"({"animations":[115,302,200],"tracks":[1,4,3]})");

    avatar = &Dressed({8, -9});
    auto& saved = Part<AvatarDataController>(*avatar);
    saved.LoadComponentDataFromJSON(json);
    EXPECT_THAT(Active(), ElementsAre("EmotionHappy", "PoseWave", "PoseSit"));
    // Loading starts three animations, but that must not count as a change to the avatar.
    EXPECT_EQ(saved.IsModified(), ComponentState::Unmodified);
}

TEST_F(AvatarAnimationTest, ADamagedRecordReplaysWhatItCan) {
    // 77777 matches no definition and is skipped along with its track. 302 pairs with 4 and plays.
    // 115 is a valid number, but there is no third track to pair it with, so it is dropped.
    Part<AvatarDataController>(*avatar).LoadComponentDataFromJSON(R"({"animations":[77777,302,115],"tracks":[2,4]})");
    EXPECT_THAT(Active(), ElementsAre("PoseWave"));
}

TEST_F(AvatarAnimationTest, ALoopWithoutAnOutroStillTidiesUp) {
    ItemDraggable& microphone = ItemWith("MicrophoneAnimations");
    Hands().AddItemToHand(microphone, AnimatedBodyPart::RightArm);
    const auto& notes = *engine::Scenes::FindEntity("Notes")->GetComponent<engine::ParticleEmitter>();
    Play("SingingMedium");
    RunFor(1);
    ASSERT_TRUE(notes.IsEmitting());
    // The second Play switches the singing off, and the particles that came with it must stop too.
    Play("SingingMedium");
    RunFor(0.5f);
    EXPECT_FALSE(notes.IsEmitting());

    // Laughing keeps the blink track empty, and blinking has to be back shortly after the laugh is
    // switched off.
    Play("EmotionLaugh");
    RunFor(0.3f);
    EXPECT_EQ(Animations().ClipOn(TrackName::Blink), "");
    Play("EmotionLaugh");
    RunFor(0.1f);
    EXPECT_EQ(Animations().ClipOn(TrackName::Blink), "blink");
}

TEST_F(AvatarAnimationTest, TalkingOwnsTheMouthAndNeverRepeatsALink) {
    Play("EmotionHappy");
    // This call works as a switch: talking starts here and ends at the second call below. While it
    // runs, the emotion's own mouth is not shown, even if the emotion is started during the talk;
    // once it ends, that mouth appears.
    Animations().TryPlaySocialAnimation();
    EXPECT_THAT(Skins(), Not(Contains("emotions/happy_mouth")));
    Play("EmotionHappy");
    EXPECT_THAT(Skins(), Contains("social/mouth"));

    RunFor(0.5f);
    for (int link = 0; link < 6; ++link) {
        const std::string before = Animations().ClipOn(TrackName::Social);
        RunFor(1.8f);
        EXPECT_NE(Animations().ClipOn(TrackName::Social), before);
    }
    Play("EmotionHappy");
    Animations().TryPlaySocialAnimation();
    EXPECT_THAT(Skins(), Contains("emotions/happy_mouth"));
    EXPECT_THAT(Active(), ElementsAre("EmotionHappy"));
}

TEST_F(AvatarAnimationTest, ADanceStaysPausedOnASeatAndGoesOnAfterIt) {
    Furniture({10, -9}, "children: {Seat: {extends: Seat, position: [0, 2]}}");
    Play("Dance02");
    // The seat lies 2 above the furniture, at about y -7, and the avatar is let go just over it.
    // The dance leaves the active list during the drag and gives way to PoseSit on the seat. It
    // comes back without another Play once the avatar is dragged away.
    Carry(*avatar, {10, -6.8f});
    EXPECT_THAT(Active(), IsEmpty());
    EXPECT_THAT(Animations().ClipOn(TrackName::Dragging), ::testing::StartsWith("drag/"));
    Release();
    RunFor(3);
    EXPECT_THAT(Active(), ElementsAre("PoseSit"));

    Drag(*avatar, {-8, 2});
    RunFor(1);
    EXPECT_THAT(Active(), ElementsAre("Dance02"));
    EXPECT_EQ(Animations().ClipOn(TrackName::Dragging), "");
}

TEST_F(AvatarAnimationTest, AShortAvatarSitsOnTheSeatAndStandsOnTheFloorAsATallOneDoes) {
    ItemDraggable& small = Dressed({-12, -9});
    // 1 makes the avatar short: on the floor its head is more than one unit lower, while the soles
    // stay level with those of the tall one.
    Part<AvatarHeightSavableComponent>(small).SetHeightAlpha(1);
    const auto boneY = [](const ItemDraggable& avatar, std::string_view name) {
        auto& puppet = *avatar.GetEntity().GetComponentInChildren<engine::Puppet>();
        return puppet.GetEntity().TransformPoint({puppet.GetFigure().FindBone(name)->frame.origin, 0}).y;
    };
    const auto soles = [](const ItemDraggable& avatar) {
        auto& puppet = *avatar.GetEntity().GetComponentInChildren<engine::Puppet>();
        return puppet.GetEntity().TransformPoint({0, puppet.LocalBounds().min.y, 0}).y;
    };
    RunFor(1);
    EXPECT_NEAR(soles(small), soles(*avatar), 0.1f);
    EXPECT_LT(boneY(small, "head"), boneY(*avatar, "head") - 1);

    for (const float x : {10.0f, -4.0f}) Furniture({x, -9}, "children: {Seat: {extends: Seat, position: [0, 2]}}");
    Drag(*avatar, {10, -6.8f});
    Drag(small, {-4, -6.8f});
    RunFor(2);
    ASSERT_THAT(Active(), ElementsAre("PoseSit"));
    // On a seat the short avatar is placed higher by the full offset, which brings both pairs of
    // hips to the same height.
    EXPECT_NEAR(small.Position().y - avatar->Position().y, SavableAvatar::AVATAR_HEIGHT_OFFSET_MAX_DIFFERENCE, 0.01f);
    EXPECT_NEAR(boneY(small, "hips"), boneY(*avatar, "hips"), 0.01f);
}

TEST_F(AvatarAnimationTest, ADraggedAvatarSwingsWithTheFinger) {
    engine::Vec2 finger = kHome + engine::Vec2(0, 2);
    Press(finger);
    RunFor(1.2f);
    const std::pair<engine::Vec2, const char*> cases[] = {
        {{0, 0.3f}, "drag/up"},    {{0.3f, 0}, "drag/forward"}, {{-0.3f, 0}, "drag/backward"},
        {{0, -0.3f}, "drag/down"}, {{1.4f, 0}, "drag/fast"},    {{0, 0}, "drag/middle"},
    };
    // The clip follows the movement in each frame, not where the finger is. The first four cases
    // move it 3.3 units each, 11 frames of 0.3, and together bring it back to where it began, yet
    // each shows its own clip. 1.4 a frame sideways counts as fast, and no movement gives the
    // middle clip.
    for (const auto& [step, clip] : cases) {
        for (int frame = 0; frame < 11; ++frame) {
            engine::Input::Move(0, engine::Camera::Main()->WorldToScreen(finger += step));
            RunFrames();
        }
        EXPECT_EQ(Animations().ClipOn(TrackName::Dragging), clip);
    }
}

TEST_F(AvatarAnimationTest, StoppingEverythingLeavesASeatedAvatarSitting) {
    Furniture({10, -9}, "children: {Seat: {extends: Seat, position: [0, 2]}}");
    Drag(*avatar, {10, -6.8f});
    for (const char* pose : {"SitPlayful", "PoseLaying", "PoseWave"}) {
        Play(pose);
        RunFor(0.5f);
        // On a seat, stopping everything must fall back to PoseSit and not to an empty list,
        // whichever of the three was played before.
        Animations().StopAllAnimations();
        RunFor(0.5f);
        EXPECT_THAT(Active(), ElementsAre("PoseSit")) << pose;
    }
}

TEST_F(AvatarAnimationTest, EmptyingATrackButBlinkingPutsTheFigureBackInItsSetupPose) {
    AttachmentsHandler& outfit = Part<AttachmentsHandler>(*avatar);
    outfit.SetItem(&engine::Assets::Get<ItemBaseSO>("top_football"));
    Part<FlipOnDragController>(*avatar).LoadComponentDataFromJSON(R"({"isFlipped":true})");
    RunFrames();
    engine::Figure& figure = Animations().GetPuppet().GetFigure();
    const auto shown = [&] {
        std::vector<engine::AttachmentPtr> attachments;
        for (const engine::Slot& slot : figure.Slots()) attachments.push_back(slot.attachment);
        return attachments;
    };
    // Taken after the outfit and the flip have been applied, so a reset has to bring back their
    // pictures as well.
    const std::vector<engine::AttachmentPtr> before = shown();
    const auto touched =
        std::ranges::find_if(figure.Slots(), [](const engine::Slot& slot) { return slot.attachment != nullptr; });
    ASSERT_NE(touched, figure.Slots().end());
    // Empties one slot by hand. Emptying the blink track leaves the gap, while emptying the emote
    // track fills it again, which tells a track that resets the figure from the one that does not.
    touched->attachment = nullptr;

    Animations().SetEmptyAnimation(TrackName::Blink);
    EXPECT_FALSE(touched->attachment);
    // A negative duration selects the default mix time, as the last expectation shows.
    Animations().SetEmptyAnimation(TrackName::Emote, -1);
    EXPECT_EQ(shown(), before) << "the facing's own pictures stay too";
    EXPECT_FLOAT_EQ(Animations().GetTrackEntry(TrackName::Emote)->mixDuration, AnimationController::ANIM_MIX_DURATION);
}

TEST_F(AvatarAnimationTest, OnlyAQuickMoveTurnsTheAvatarAndALoadTurnsItEitherWay) {
    auto& flip = Part<FlipOnDragController>(*avatar);
    int turns = 0;
    flip.OnFlip.Add(avatar, [&] { ++turns; });
    // A move has to exceed 16 to turn the avatar: -16 leaves it, -17 turns it, and -20 finds it
    // already turned, so OnFlip fires once. A turned avatar has an x scale of -1.
    for (const float step : {-16.0f, -17.0f, -20.0f}) {
        engine::PointerEvent event;
        event.delta.x = step;
        flip.OnDrag(event);
        EXPECT_EQ(avatar->VisualContainer()->LocalScale().x, step < -16 ? -1 : 1);
    }
    EXPECT_EQ(turns, 1);
    flip.LoadComponentDataFromJSON(R"({"isFlipped":false})");
    EXPECT_EQ(avatar->VisualContainer()->LocalScale().x, 1);
}

TEST_F(AvatarAnimationTest, TheDebugOverlayHasALabelForEachNameAndFollowsItsPreferences) {
    const auto texts = [](const std::vector<engine::Ref<engine::UiLabel>>& labels) {
        std::vector<std::string> shown;
        for (const auto& label : labels) shown.push_back(label->Text());
        return shown;
    };
    EXPECT_FALSE(Part<AvatarDebugManager>(*avatar).IsAvatarDebuggingEnabled());
    // Set before the new avatar is made, whose overlay then works without a call to
    // EnableAvatarDebugging.
    engine::Preferences::SetInt(AvatarDebug::ANIMATION_DEBUGGING, 1);
    avatar = &Dressed({8, -9});
    Play("PoseWave");
    Play("EmotionHappy");
    RunFrames();
    const AvatarDebug& overlay = Part<AvatarDebug>(*avatar);
    EXPECT_THAT(texts(overlay.AnimationTexts()),
                ElementsAre(AvatarDebug::GetHighlightedText("PoseWave", AvatarDebug::COLOR_GREEN),
                            AvatarDebug::GetHighlightedText("EmotionHappy", AvatarDebug::COLOR_GREEN)));
    EXPECT_THAT(overlay.TrackNames(), Contains("0 idle/stand_full"));
    Animations().StopAllAnimations({});
    RunFor(1);
    EXPECT_THAT(texts(overlay.AnimationTexts()), Contains("")) << "a label left over is emptied";

    engine::Preferences::SetInt(AvatarDebug::ANIMATION_DEBUGGING, 0);
    engine::Preferences::SetInt(AvatarDebug::SKINS_DEBUGGING, 1);
    // No new avatar is made this time; the call comes after both preferences have changed, and the
    // same overlay goes over from animations to skins.
    Part<AvatarDebugManager>(*avatar).EnableAvatarDebugging(true);
    Play("EmotionHappy");
    RunFrames();
    EXPECT_THAT(overlay.AllSkins, Contains("emotions/happy_mouth"));
    EXPECT_THAT(overlay.ActiveSkins, Contains("outfit/top"));
    const auto skins = texts(overlay.SkinTexts());
    ASSERT_EQ(skins.size(), overlay.AllSkins.size());
    EXPECT_EQ(skins.front(), AvatarDebug::GetHighlightedText(overlay.AllSkins.front(), AvatarDebug::COLOR_YELLOW));
    // With their preference off, the animation labels are hidden, not just emptied.
    for (const auto& label : overlay.AnimationTexts()) EXPECT_FALSE(label->GetEntity().IsActiveSelf());
}

}  // namespace
}  // namespace rozized
