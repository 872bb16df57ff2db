/*
 * Opens a dropdown, picks from it and changes its options in code, checking that the value,
 * caption, picture and list stay in step. SetUp spawns the whole widget from YAML, runs frames and
 * only then starts to record changes, so the starting value is not among them. A lookup that does
 * not ask for inactive entities finds nothing when its target is hidden, and the tests use this to
 * see whether the list or the picture is shown.
 */
#include "platform/ui/widgets/ui_dropdown.h"

#include "platform/input/input.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A dropdown in the middle of a 1280 x 720 screen, its list below it.
class DropdownTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An option is a plain text or a text with an image, so Pear has no picture. Values count
        // from 0, which makes 2 the Plum. The item template is named by its path below the
        // dropdown.
        Spawn(R"(
Camera: {background: '#000000'}
children:
  Canvas:
    Canvas: {size: [720, 720]}
    children:
      Choice:
        UiRect: {size: [200, 50]}
        UiImage: {}
        UiDropdown:
          caption: Caption
          captionImage: Picture
          itemTemplate: List/Item
          options: [{text: Apple, image: particles/drop}, Pear, {text: Plum, image: particles/dot}]
          value: 2
        children:
          Caption: {UiRect: {}, UiLabel: {}}
          Picture: {UiRect: {}, UiImage: {}}
          List:
            UiRect: {anchor: [0.5, 0], pivot: [0.5, 1], size: [200, 200]}
            children:
              Item:
                UiRect: {size: [200, 40]}
                UiImage: {}
                UiButton: {}
                children:
                  Label: {UiRect: {}, UiLabel: {}}
                  Image: {UiRect: {}, UiImage: {}}
)");
        RunFrames();
        dropdown = Scenes::FindEntity("Choice")->GetComponent<UiDropdown>();
        dropdown->OnChanged.Add(dropdown, [this](int value) { changes.push_back(value); });
    }

    /// The shown copy of the option with this text.
    static Entity* Item(std::string_view text) {
        // The list is searched even while it is closed. Hidden children are skipped, which leaves
        // out the template, and null means that no shown copy has this text.
        for (Entity* item : Scenes::FindEntity("Choice/List", Inactive::Include)->Children()) {
            const auto* label = item->GetComponentInChildren<UiLabel>(Inactive::Include);
            if (item->IsActiveSelf() && label && label->Text() == text) return item;
        }
        return nullptr;
    }
    static std::string Caption() { return Scenes::FindEntity("Choice/Caption")->GetComponent<UiLabel>()->Text(); }
    static void Tap(Vec2 point) {
        Input::Press(0, point);
        RunFrames();
        Input::Release(0);
        RunFrames();
    }

    Ref<UiDropdown> dropdown;
    // Each value told by OnChanged, in order, so that silence can be checked too.
    std::vector<int> changes;
};

TEST_F(DropdownTest, ATapOpensTheListAndAnOptionIsPickedWithItsPicture) {
    EXPECT_EQ(Caption(), "Plum");
    EXPECT_TRUE(Scenes::FindEntity("Choice/Picture"));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(Scenes::FindEntity("Choice/List"));

    Tap({640, 360});
    // Stops the test here if the list stayed shut, as the lookup below would then dereference
    // null.
    ASSERT_TRUE(dropdown->IsExpanded());
    // The template itself stays hidden; each option has a copy, in order, with its picture or none.
    const std::vector<Entity*>& items = Scenes::FindEntity("Choice/List")->Children();
    // The template and three copies.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[0]->IsActiveSelf());
    EXPECT_EQ(items[1], Item("Apple"));
    EXPECT_EQ(items[3], Item("Plum"));
    ASSERT_TRUE(Item("Apple") && Item("Pear") && Item("Plum"));
    const Sprite* drop = dropdown->Options()[0].image;
    ASSERT_TRUE(drop);
    // Compared by pointer: the copy shows the very sprite the option holds.
    EXPECT_EQ(Item("Apple")->Find("Image")->GetComponent<UiImage>()->GetSprite(), drop);
    EXPECT_FALSE(Item("Pear")->Find("Image")->IsActiveSelf());
    EXPECT_EQ(Item("Pear")->Find("Label")->GetComponent<UiLabel>()->Text(), "Pear");

    // Clicks the button directly, so this step does not depend on where the copy lies on the
    // screen.
    Item("Pear")->GetComponent<UiButton>()->Click();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(dropdown->ValueText(), "Pear");
    EXPECT_EQ(Caption(), "Pear");
    // An option without a picture hides the caption's.
    EXPECT_FALSE(Scenes::FindEntity("Choice/Picture"));
    EXPECT_EQ(changes, std::vector<int>{1});

    // Picking the chosen one again tells nobody.
    Tap({640, 360});
    Item("Pear")->GetComponent<UiButton>()->Click();
    EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(DropdownTest, ValuesSetInCodeStayInRangeAndOnlySetValueTells) {
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(Caption(), "Apple");
    dropdown->SetValueWithoutNotify(9);
    // Past the end is held to the last of the three options.
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_TRUE(changes.empty());

    dropdown->SetValue(-3);
    // Below the start is held to 0. The value was 2, so this is a change and is told.
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(changes, std::vector<int>{0});

    // New options keep the value where they can, and the old copies go.
    dropdown->SetOptions({{"Fig"}, {"Kiwi"}});
    EXPECT_EQ(dropdown->ValueText(), "Fig");
    // Relies on Item giving null when no shown copy matches.
    EXPECT_FALSE(Item("Apple"));
    dropdown->AddOptions({{"Lime"}});
    // In range only because Lime was appended after Fig and Kiwi; had it replaced them, 2 would be
    // out of range and held lower.
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(Caption(), "Lime");

    dropdown->ClearOptions();
    // With no options there is no valid position, so the value is -1 and the caption is empty.
    EXPECT_EQ(dropdown->Value(), -1);
    EXPECT_EQ(Caption(), "");
    Tap({640, 360});
    // An empty list does not open.
    EXPECT_FALSE(dropdown->IsExpanded());
    // Still only the one change from SetValue, although the value has since gone from 0 to 2 and
    // then to -1. Replacing, adding and clearing options tell nobody here.
    EXPECT_EQ(changes, std::vector<int>{0});
}

}  // namespace
}  // namespace engine
