#include "devtools/cheats/spawn_item_by_id.h"

#include "devtools/cheats/cheats.h"
#include "support/engine_test.h"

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

TEST(CheatsTest, TheHeightShowsTwoDecimalsAndAPercentSign) {
    EXPECT_EQ(HeightSliderCanvas::HeightText(0.375f), "37.50%");
    EXPECT_EQ(HeightSliderCanvas::HeightText(1), "100.00%");
}

}  // namespace
}  // namespace rozized
