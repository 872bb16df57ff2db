/*
 * Checks the arithmetic behind the performance display: how the graph scales a value into stacked
 * bands, how it samples values over time, and which digit the popup shows at a decimal place. The
 * graph tests share a line of ten points in a 100 by 100 area.
 */
#include "devtools/performance/graph.h"
#include "devtools/performance/performance_popup.h"
#include "platform/ui/ui_rect.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

class GraphTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Spawn(R"(Camera: {background: '#000000'}
children:
  Canvas:
    Canvas: {size: [1280, 720]}
    children:
      Area:
        UiRect: {anchor: BottomLeft, pivot: [0, 0], position: [10, 10], size: [100, 100]}
        children: {Line: {UILineRenderer: {dataLength: 10}}})");
        RunFrames();
        line = engine::Scenes::FindEntity("Line")->GetComponent<UILineRenderer>();
        line->Init(10, engine::Scenes::FindEntity("Area")->GetComponent<engine::UiRect>());
        // Listed from the top down: the bands end at heights 100, 60 and 20.
        line->SetSections({{.size = 40, .value = 60}, {.size = 40, .value = 30}, {.size = 20, .value = 15}});
    }
    engine::Ref<UILineRenderer> line;
};

TEST_F(GraphTest, EachBandSpansFromTheValueBelowItToItsOwn) {
    // 45 is halfway from 30 to 60, so it stands halfway up the band from 60 to 100, at 80.
    EXPECT_FLOAT_EQ(line->RecalculateValue(45), 80);
    EXPECT_NEAR(line->RecalculateValue(10), 10 / 15.0f * 20, 1e-4);
    EXPECT_FLOAT_EQ(line->RecalculateValue(90), 100);
    EXPECT_FLOAT_EQ(line->RecalculateValue(-3), 0);
}

TEST_F(GraphTest, ValuesFasterThanAPointAreDroppedAndAPauseIsFilledWithTheNewest) {
    line->AddValue(45);
    EXPECT_FLOAT_EQ(line->Points().back().y, 0);
    // One point a second: three seconds fill points 7 to 9 with the new value.
    RunFor(3.05f);
    line->AddValue(45);
    const auto& points = line->Points();
    EXPECT_FLOAT_EQ(points[9].y, 80);
    EXPECT_FLOAT_EQ(points[7].y, 80);
    EXPECT_FLOAT_EQ(points[6].y, 0);
    // The points that stand at the start count for neither end.
    EXPECT_FLOAT_EQ(line->MinValue(), 80);
    EXPECT_FLOAT_EQ(line->MaxValue(), 80);
    // Once a lower value has reached the front, the minimum is the lowest point, as a height.
    RunFor(1.05f);
    line->AddValue(10);
    // Nine more points move the 10 from the last place to the first.
    RunFor(9.05f);
    line->AddValue(45);
    EXPECT_NEAR(line->MinValue(), 10 / 15.0f * 20, 1e-4);
}

TEST(PerformancePopUpTest, APlaceShowsItsDigitOrABlankForALeadingZero) {
    EXPECT_EQ(PerformancePopUp::GetPlace(1234, 100, false), '2');
    EXPECT_EQ(PerformancePopUp::GetPlace(1234, 10000, false), ' ');
    EXPECT_EQ(PerformancePopUp::GetPlace(60, 1, true), '0');
    // With the flag, a place above the number's digits gives '0' instead of a blank.
    EXPECT_EQ(PerformancePopUp::GetPlace(5, 10, true), '0');
}

}  // namespace
}  // namespace rozized
