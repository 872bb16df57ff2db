/*
 * Browses the skeleton's clips with one set of buttons that is relabelled at each step. A click
 * goes from the button to the player singleton, which narrows the list, plays a clip or returns to
 * the categories. The shared Level decides both what a click means and which part of a name a
 * button shows, so it has to change before the buttons are relabelled. A button keeps the full
 * listed name beside its label, and the player turns that name back into the clip's own when it
 * plays.
 */
#include "devtools/scenes/test_animations_player.h"

#include "dressup/outfit/attachments_handler.h"
#include "platform/skeleton/puppet.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {
ENGINE_REGISTER(TestAnimationButton);
ENGINE_REGISTER(TestAnimationsPlayer);

int TestAnimationsPlayer::Level = 0;

void TestAnimationButton::Describe(engine::Type<TestAnimationButton>& type) {
    type.Field("btn", &TestAnimationButton::btn).Wire(engine::Wiring::Self).Required();
    type.Field("text", &TestAnimationButton::text).Required();
    type.Field("skeletonAnimation", &TestAnimationButton::skeletonAnimation);
    type.Field("animationName", &TestAnimationButton::animationName);
    type.Method("Category", &TestAnimationButton::Category);
    type.Method("AnimationName", &TestAnimationButton::AnimationName);
}

std::string TestAnimationButton::LabelFor(std::string_view name, int level) {
    const std::size_t first = name.find('/');
    if (first == std::string_view::npos) return std::string(name);
    const std::size_t last = name.rfind('/');
    // "01emotion/happy/smile" shows "happy" at level 1 and "smile" at level 2. With a single
    // slash, as in "01emotion/smile", there is no group between, and the label at level 1 is
    // empty.
    if (level == 1) return first == last ? std::string() : std::string(name.substr(first + 1, last - first - 1));
    return std::string(name.substr(last + 1));
}

void TestAnimationButton::OnCreate() { btn->OnClick.Add(this, &TestAnimationButton::OnClick); }

void TestAnimationButton::SetCategory(const std::string& name, engine::Puppet* skeleton) {
    animationName = name;
    skeletonAnimation = skeleton;
    // The label is worked out from Level at this moment; a later change of Level does not refresh
    // it.
    text->SetText(LabelFor(name, TestAnimationsPlayer::Level));
}

// Gives the text on show, not the full name: at level 1 this is the group that FilterAnimations
// then searches for.
std::string TestAnimationButton::Category() const { return text->Text(); }

void TestAnimationButton::OnClick() {
    if (TestAnimationsPlayer* player = TestAnimationsPlayer::Instance()) player->OnButtonClick(*this);
}

void ClipCategory::Describe(engine::Type<ClipCategory>& type) {
    type.Field("category", &ClipCategory::category);
    type.Field("group", &ClipCategory::group);
    type.Field("clips", &ClipCategory::clips);
}

void TestAnimationsPlayer::Describe(engine::Type<TestAnimationsPlayer>& type) {
    type.Field("testAnimationButton", &TestAnimationsPlayer::testAnimationButton).Required();
    type.Field("clipCategories", &TestAnimationsPlayer::clipCategories);
    type.Field("skeletonAnimation", &TestAnimationsPlayer::skeletonAnimation).Required();
    type.Field("eventText", &TestAnimationsPlayer::eventText).Required();
    type.Method("Back", &TestAnimationsPlayer::Back);
}

void TestAnimationsPlayer::OnCreate() {
    SingletonBehaviour::OnCreate();
    // Only the singleton goes on: Level is shared, and a duplicate would reset it under the
    // running browser.
    if (!IsInstance()) return;
    // Level is static and outlives the scene, so each new player has to start it again.
    Level = 0;
    categories = {CATEGORY_EMOTION,   CATEGORY_POSE_LOWER,    CATEGORY_POSE_UPPER,
                  CATEGORY_POSE_BODY, CATEGORY_MISCELLANEOUS, CATEGORY_ITEM};
}

void TestAnimationsPlayer::OnStart() {
    // A skeleton of the wardrobe is bare until it is dressed.
    if (auto* outfit = skeletonAnimation->GetComponent<AttachmentsHandler>()) outfit->SetDefaultClothes();
    // Level is still 0 and these names have no slash, so they are shown whole. Their buttons come
    // first in the list, where Back finds them again.
    for (const std::string& category : categories) {
        TestAnimationButton& button = MakeButton();
        button.SetCategory(category, skeletonAnimation);
        buttons.emplace_back(&button);
    }
}

// The copy goes under the template's own parent and is switched on even where the template is kept
// inactive.
TestAnimationButton& TestAnimationsPlayer::MakeButton() {
    return engine::Instantiate(*testAnimationButton,
                               {.parent = testAnimationButton->GetEntity().Parent(), .active = true});
}

std::string TestAnimationsPlayer::BrowserName(const std::string& clip, const std::vector<ClipCategory>& clipCategories,
                                              const std::vector<std::string>& categories) {
    for (const std::string& category : categories) {
        // The added slash keeps a category from taking a folder that merely begins with its name:
        // "06items/x" does not belong to "06item".
        if (clip.starts_with(category + "/")) return clip;
    }
    for (const ClipCategory& rule : clipCategories) {
        const bool fits =
            std::ranges::any_of(rule.clips, [&](const std::string& prefix) { return clip.starts_with(prefix); });
        if (!fits) continue;
        const std::size_t slash = clip.find('/');
        const std::string folder = slash == std::string::npos ? std::string() : clip.substr(0, slash);
        const std::string rest = slash == std::string::npos ? clip : clip.substr(slash + 1);
        // For a rule with the category "06item", "hats/tip" becomes "06item/hats/tip" when the
        // group is empty and "06item/props/tip" when the group is "props".
        return rule.category + "/" + (rule.group.empty() ? folder : rule.group) + "/" + rest;
    }
    return clip;
}

std::vector<std::pair<std::string, std::string>> TestAnimationsPlayer::Animations() const {
    std::vector<std::pair<std::string, std::string>> animations;
    for (const auto& [name, clip] : skeletonAnimation->GetRig().Clips()) {
        // The listed name comes first and the clip's own second; PlayAnimation searches by the
        // first and asks the rig for the second.
        animations.emplace_back(BrowserName(name, clipCategories, categories), name);
    }
    return animations;
}

std::vector<std::string> TestAnimationsPlayer::Matching(const std::vector<std::string>& names, std::string_view text) {
    std::vector<std::string> found;
    for (const std::string& name : names) {
        // The text may stand anywhere in the name, and case counts. An empty text matches every
        // name.
        if (name.find(text) != std::string::npos) found.push_back(name);
    }
    return found;
}

void TestAnimationsPlayer::OnButtonClick(TestAnimationButton& button) {
    const std::string label = button.Category();
    if (label.find("Back") != std::string::npos) {
        Back();
    } else if (Level == 2) {
        // The label is only the last part of the name, so the full listed name is passed on.
        PlayAnimation(button.AnimationName());
    } else {
        FilterAnimations(label);
    }
}

void TestAnimationsPlayer::FilterAnimations(const std::string& text) {
    ++Level;
    std::vector<std::string> names;
    // Each step searches the whole list of clips again, not just the names now on the buttons.
    for (const auto& [name, clip] : Animations()) names.push_back(name);
    const std::vector<std::string> found = Matching(names, text);
    for (const auto& button : buttons) button->GetEntity().SetActive(false);
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i < buttons.size()) {
            buttons[i]->GetEntity().SetActive(true);
            buttons[i]->SetCategory(found[i], skeletonAnimation);
        } else {
            TestAnimationButton& button = MakeButton();
            button.SetCategory(found[i], skeletonAnimation);
            buttons.emplace_back(&button);
        }
    }
    // A group holds several animations: the first button of each label stays.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Buttons beyond the matches still carry labels from an earlier step; without this check
        // they would be switched on again below.
        if (!buttons[i]->GetEntity().IsActiveSelf()) continue;
        const std::string label = buttons[i]->Category();
        for (const auto& other : buttons) {
            // This also switches off the button being compared, hence the SetActive after the
            // loop. Of the labels "happy", "happy" and "sad", the first and third stay: the second
            // is already inactive when its turn comes.
            if (other->Category() == label) other->GetEntity().SetActive(false);
        }
        buttons[i]->GetEntity().SetActive(true);
    }
}

void TestAnimationsPlayer::PlayAnimation(const std::string& name) {
    const std::vector<std::pair<std::string, std::string>> animations = Animations();
    const auto listed = std::ranges::find(animations, name, &std::pair<std::string, std::string>::first);
    const engine::Clip* clip =
        listed == animations.end() ? nullptr : skeletonAnimation->GetRig().FindClip(listed->second);
    // An unlisted name or a missing clip leaves the present playback and the event text as they
    // are.
    if (!clip) return;
    eventText->SetText("");
    engine::PlaybackPtr entry = skeletonAnimation->Tracks().Set(0, *clip, true);
    // The handler belongs to this one playback, so every play has to add it anew.
    entry->OnEvent.Add(this, [this](engine::Playback&, const engine::ClipEvent& event) {
        eventText->SetText(event.name);
        engine::LogInfo(event.name);
    });
}

void TestAnimationsPlayer::Back() {
    for (const auto& button : buttons) button->GetEntity().SetActive(false);
    Level = 0;
    // The bound on the buttons matters if this runs before OnStart has made them. Buttons past the
    // categories stay hidden.
    for (std::size_t i = 0; i < categories.size() && i < buttons.size(); ++i) {
        buttons[i]->GetEntity().SetActive(true);
        buttons[i]->SetCategory(categories[i], skeletonAnimation);
    }
}

}  // namespace rozized
