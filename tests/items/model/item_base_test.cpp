/*
 * Checks the rules items keep apart from gestures: ids read from names, nested items, disable
 * states, stacked items on destruction, and reports of shared ids. The last two tests provoke
 * errors on purpose and collect them with TakeErrors to compare count and text.
 */
#include "items/model/click_pointer_events.h"
#include "items/model/id_holder_so.h"
#include "support/item_test.h"

namespace rozized {

using namespace engine;

using ItemBaseTest = ItemTest;
using enum ItemDisableType;

constexpr auto kTray = "children: {Top: {extends: Shelf, position: [0, 2], width: 6}}";

TEST_F(ItemBaseTest, ReadsItsNumbersFromItsName) {
    ItemBase& item = Furniture({0, -6});
    // The columns are name, id, variation and original id. In I_x_2 the middle part is no number,
    // so the id is -1 while the variation is still 2, and the original id falls back to the whole
    // name.
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"I_1019_0_SinkCabinet", 1019, 0, "I_1019_0"}, {"Sink", -1, -1, "Sink"}, {"I_x_2", -1, 2, "I_x_2"}};
    for (const auto& [name, id, variation, original] : cases) {
        // The same item is renamed on each pass, so the getters must follow the current name.
        item.GetEntity().SetName(name);
        EXPECT_EQ(item.GetItemID(), id) << name;
        EXPECT_EQ(item.GetItemVariationID(), variation) << name;
        EXPECT_EQ(item.GetOriginalItemID(), original);
    }
}

TEST_F(ItemBaseTest, WiringStopsAtNestedItems) {
    // The shelf belongs to Inner, which is an item itself, so outer must not count it as its own.
    ItemBase& outer = Furniture({0, -6}, "children: {Inner: {extends: TestItem, children: {Top: Shelf}}}");
    EXPECT_FALSE(outer.IsContainer());
    EXPECT_TRUE(outer.GetActions().empty());
}

TEST_F(ItemBaseTest, ATemporarySwitchOffLeavesEveryStateAsItWas) {
    for (const ItemDisableType state : {None, DisableInteractions, DisableClicks, DisableBoth, DisableDragging}) {
        ItemDraggable& item = Item({0, -6}, kTray);
        item.SetDisableState(state);
        // Captures the state together with its visible effects, since restoring the state alone
        // could leave dragging or pointer events switched wrongly.
        const auto look = [&] {
            return std::tuple(item.GetDisableState().current, item.InteractionsDisabled(), item.DraggingDisabled(),
                              Part<ClickPointerEvents>(item).BlockPointerEvents());
        };
        const auto before = look();

        item.SetDisableStateForAllItems(DisableInteractions);
        EXPECT_TRUE(item.InteractionsDisabled());
        item.RestorePreviousDisableStateForAllItems();
        EXPECT_EQ(look(), before) << EnumName(state);
        // Nothing is stacked on the tray here, and dropping nothing must not disturb the state
        // either.
        item.DropStackedItems();
        EXPECT_EQ(look(), before) << EnumName(state);
    }
}

TEST_F(ItemBaseTest, WhatRestsOnADestroyedItemSurvivesOnlyWhenAsked) {
    for (const bool survive : {true, false}) {
        const float x = survive ? -10 : 10;
        ItemDraggable& tray = Item({x, -8}, kTray);
        // Held as a Ref because the cup may be destroyed along with the tray. The check at the end
        // tests the Ref first, so a cup that is gone is never called.
        const Ref cup = &Item({x, -12});
        // The shelf sits at -8 + 2 = -6, so -5.5 lets go of the cup just above it.
        Drop(*cup, {x, -5.5f});
        ASSERT_TRUE(cup->IsInsideContainer());

        tray.DestroyItem(survive);
        Settle();
        EXPECT_EQ(cup && !cup->IsInsideContainer(), survive);
    }
}

TEST_F(ItemBaseTest, ACatalogueReportsEachSharedId) {
    IdHolderSO assets[4];
    for (int index = 0; const char* id : {"A1", "B2", "A1", "A1"}) {
        ReadJson(fmt::format(R"({{"id":"{}"}})", id), assets[index++]);
    }
    // The null entry must be passed over. B2 occurs once and is no duplicate, while A1 occurs
    // three times, the number given in the first error.
    IdHolderSO::ReportDuplicateIds({&assets[0], nullptr, &assets[1], &assets[2], &assets[3]});
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_TRUE(Contains(errors[0], "3 duplicates with id [A1]"));
}

TEST_F(ItemBaseTest, TheContentCheckFindsTwoTemplatesThatShareAnItemId) {
    // Only the first and last names share both numbers. I_9990_1 differs in its variation, and
    // I_99900_0 merely begins with the same digits, which a plain prefix comparison would confuse.
    Content::Define("templates/tests/ids.yaml", R"(name: I_9990_0_Sofa
---
name: I_9990_1_SofaRed
---
name: I_99900_0_Lamp
---
name: I_9990_0_Pineapple
)");
    Application::RunPhase(Phase::CheckContent);
    // ElementsAre with one matcher demands exactly one error, which has to name the file, both
    // templates and the shared id.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr("templates/tests/ids.yaml"), testing::HasSubstr("'I_9990_0_Pineapple'"),
                    testing::HasSubstr("'I_9990_0_Sofa'"), testing::HasSubstr("the item id I_9990_0"))));
}

}  // namespace rozized
