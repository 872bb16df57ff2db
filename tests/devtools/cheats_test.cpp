/*
 * Moves the slider of the height cheat panel in a real scene and checks its two effects: the
 * height track of the avatar and the avatar's saved record. The avatar is reached through the
 * active picker, so the picker is opened before the panel is made. The record is first deleted and
 * later put back empty, to show that the slider updates a record but does not create one.
 */
#include "devtools/cheats/cheats.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/picker/animation_select_controller_ui.h"
#include "avatar/picker/click_action_animation_selection.h"
#include "avatar/saving/avatar_height_savable_component.h"
#include "items/avatars/animation_vocabulary.h"
#include "items/saving/item_records.h"
#include "items/saving/savable_static_item.h"
#include "platform/skeleton/puppet.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_slider.h"
#include "save/store/data_manager.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using HeightSliderTest = GameTest;

TEST_F(HeightSliderTest, AClearedTrackGetsItsClipAgainAndOnlyAnExistingRecordIsSaved) {
    Enter(SceneNames::DazarOvovMain);
    RunFor(1);
    auto* opener = engine::Scenes::FindFirst<ClickActionAnimationSelection>();
    ASSERT_TRUE(opener);
    opener->OpenAnimationSelection();
    RunFrames(2);
    AnimationSelectControllerUI* picker = ClickActionAnimationSelection::ActiveAnimationSelectionUI();
    ASSERT_TRUE(picker);
    AnimationController& avatar = picker->GetAnimationController();
    // The record is stored under the ID of the savable item above the avatar in the hierarchy, not
    // under one of the avatar's own.
    const std::string id = avatar.GetEntity().GetComponentInParent<SavableStaticItem>()->InstanceID();
    engine::TrackPlayer& tracks = avatar.GetPuppet().Tracks();
    constexpr int kHeight = static_cast<int>(TrackName::HeightTrack);

    auto& panel = engine::Template<HeightSliderCanvas>("CheatHeightSliderCanvas").Instantiate();
    RunFrames(2);
    auto& slider = *panel.GetEntity().GetComponentInChildren<engine::UiSlider>();
    auto& text = *panel.GetEntity().GetComponentInChildren<engine::UiLabel>();

    // With no record the height still applies, and no record appears.
    DataManager::DeleteDataFile<SavableItemData>(id, DataManager::AVATARS_FOLDER);
    // A cleared track has no current clip and so nothing to carry the height; the slider must put
    // a clip there before its value can show as alpha. A value of 0.6 gives alpha 0.6 and the
    // label 60.00%.
    tracks.Clear(kHeight);
    slider.SetValue(0.6f);
    ASSERT_TRUE(tracks.Current(kHeight));
    EXPECT_FLOAT_EQ(tracks.Current(kHeight)->alpha, 0.6f);
    EXPECT_EQ(text.Text(), "60.00%");
    EXPECT_FALSE((DataManager::LoadData<SavableItemData>(id, DataManager::AVATARS_FOLDER)));

    // An empty record is enough for the slider to save into; it adds the height under its own
    // component key.
    DataManager::SaveData(id, SavableItemData{}, DataManager::AVATARS_FOLDER);
    slider.SetValue(0.25f);
    const auto record = DataManager::LoadData<SavableItemData>(id, DataManager::AVATARS_FOLDER);
    ASSERT_TRUE(record);
    const std::string* json = record->componentsData.Find(AvatarHeightSavableComponent::COMPONENT_KEY);
    ASSERT_TRUE(json);
    // Compared with what the component itself writes for 0.25, so the test does not depend on the
    // layout of the JSON.
    EXPECT_EQ(*json, AvatarHeightSavableComponent::GetDataJSON(0.25f));
}

}  // namespace
}  // namespace rozized
