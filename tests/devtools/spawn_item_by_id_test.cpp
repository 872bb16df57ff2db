#include "devtools/cheats/spawn_item_by_id.h"

#include "devtools/cheats/cheats.h"
#include "items/drag/item_draggable.h"
#include "platform/ui/widgets/ui_input_field.h"
#include "support/game_test.h"

namespace rozized {
namespace {

TEST(SpawnItemByIdTest, AnIdFindsTheFirstNameThatHoldsItInAnyCase) {
    ItemPrefabsData data;
    for (const char* name : {"I_12_30_Plate", "i_12_3_cup", "I_12_3_Saucer", "Teapot"}) data.AddItem(name);
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"I_12_3", "I_12_30_Plate"},   // a name that holds the id as its start counts
        {"i_12_3_CUP", "i_12_3_cup"},  // no id in this case: the whole text, in any case
        {"teapot", "Teapot"},
        {"I_99_9", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(data.GetPrefabName(text), expected) << text;
}

class SpawnItemByIdGameTest : public GameTest {
protected:
    static int ItemsNamed(std::string_view id) {
        return static_cast<int>(
            std::ranges::count_if(engine::Scenes::FindAll<ItemDraggable>(),
                                  [&](ItemDraggable* item) { return engine::Contains(item->GetEntity().Name(), id); }));
    }
    static int AllItems() { return static_cast<int>(engine::Scenes::FindAll<ItemDraggable>().size()); }
};

TEST_F(SpawnItemByIdGameTest, EachLineWithAKnownIdSpawnsOneItemInALocationOnly) {
    // Blank lines, a trailing break among them, and an unknown id are skipped; the two others spawn once each.
    const std::string text = "I_7070_0\r\n\nI_99999_9\rI_7071_0\n";

    // On the map nothing happens and the text stays for another try.
    auto* tool = &engine::Template<SpawnItemByIDManager>("SpawnItemPanel").Instantiate();
    engine::UiInputField* field = tool->GetEntity().GetComponentInChildren<engine::UiInputField>();
    field->SetTextWithoutNotify(text);
    const int onMap = AllItems();
    tool->OnSubmit(text);
    RunFor(1);
    EXPECT_EQ(AllItems(), onMap);
    EXPECT_EQ(field->Text(), text);

    Enter(SceneNames::DazarOvovMain);
    tool = &engine::Template<SpawnItemByIDManager>("SpawnItemPanel").Instantiate();
    field = tool->GetEntity().GetComponentInChildren<engine::UiInputField>();
    field->SetTextWithoutNotify(text);
    const int before = AllItems();
    const int pot = ItemsNamed("I_7070_0");
    const int can = ItemsNamed("I_7071_0");
    tool->OnSubmit(text);
    ASSERT_TRUE(RunUntil([&] { return field->Text().empty(); }));
    EXPECT_EQ(AllItems(), before + 2);
    EXPECT_EQ(ItemsNamed("I_7070_0"), pot + 1);
    EXPECT_EQ(ItemsNamed("I_7071_0"), can + 1);
}

TEST(CheatsTest, TheHeightShowsTwoDecimalsAndAPercentSign) {
    EXPECT_EQ(HeightSliderCanvas::HeightText(0.375f), "37.50%");
    EXPECT_EQ(HeightSliderCanvas::HeightText(1), "100.00%");
}

}  // namespace
}  // namespace rozized
