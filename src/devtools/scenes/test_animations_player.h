#pragma once

#include "platform/engine.h"
#include "platform/scene/singleton_behaviour.h"

namespace engine {
class Puppet;
class UiButton;
class UiLabel;
}  // namespace engine

namespace rozized {

/// One button of the animation browser: a category, a group of a category, or an animation of a group.
class TestAnimationButton : public engine::Component {
public:
    static void Describe(engine::Type<TestAnimationButton>& type);

    /// What the button shows for a full animation name at a level of the browser: a name without "/" as it is; at
    /// the level of groups the part between the first and the last "/", at the others the part after the last.
    static std::string LabelFor(std::string_view name, int level);

    void SetCategory(const std::string& name, engine::Puppet* skeleton);
    std::string Category() const;
    const std::string& AnimationName() const { return animationName; }

private:
    void OnCreate() override;
    void OnClick();

    engine::Ref<engine::UiButton> btn;
    engine::Ref<engine::UiLabel> text;
    engine::Ref<engine::Puppet> skeletonAnimation;
    std::string animationName;
};

/// Where the browser lists the clips whose names begin with one of `clips`: under the category, in the group (the
/// clip's folder when it is empty), by the rest of the clip's name.
struct ClipCategory {
    static void Describe(engine::Type<ClipCategory>& type);

    std::string category;
    std::string group;
    std::vector<std::string> clips;
};

/// The development scene that plays any animation of the avatar: a category, then a group, then an animation, which
/// loops and shows the names of its events as they fire. A clip named "category/group/name" is listed as it is; the
/// skeleton's others, named "folder/name", are placed by `clipCategories`, the first that fits.
class TestAnimationsPlayer : public engine::SingletonBehaviour<TestAnimationsPlayer> {
public:
    static constexpr const char* CATEGORY_EMOTION = "01emotion";
    static constexpr const char* CATEGORY_POSE_LOWER = "02pose_lower";
    static constexpr const char* CATEGORY_POSE_UPPER = "03pose_upper";
    static constexpr const char* CATEGORY_POSE_BODY = "04pose_body";
    static constexpr const char* CATEGORY_MISCELLANEOUS = "05miscellaneous";
    static constexpr const char* CATEGORY_ITEM = "06item";

    /// 0 for the categories, 1 for the groups of one, 2 for the animations of a group.
    static int Level;

    static void Describe(engine::Type<TestAnimationsPlayer>& type);

    /// The name under which the browser lists a clip; the clip's own when no category takes it.
    static std::string BrowserName(const std::string& clip, const std::vector<ClipCategory>& clipCategories,
                                   const std::vector<std::string>& categories);

    /// The animations whose names hold the text, in the skeleton's order.
    static std::vector<std::string> Matching(const std::vector<std::string>& names, std::string_view text);

    void OnButtonClick(TestAnimationButton& button);
    void FilterAnimations(const std::string& text);
    void PlayAnimation(const std::string& name);
    void Back();

private:
    void OnCreate() override;
    void OnStart() override;
    TestAnimationButton& MakeButton();
    /// The browser's names of the skeleton's clips, in its order, with the clip of each.
    std::vector<std::pair<std::string, std::string>> Animations() const;

    engine::Ref<TestAnimationButton> testAnimationButton;
    engine::Ref<engine::Puppet> skeletonAnimation;
    engine::Ref<engine::UiLabel> eventText;
    std::vector<std::string> categories;
    std::vector<ClipCategory> clipCategories;
    std::vector<engine::Ref<TestAnimationButton>> buttons;
};

}  // namespace rozized
