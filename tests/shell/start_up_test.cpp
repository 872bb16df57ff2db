/*
 * Starts the fixture with its flag set, expects build index 0 and runs five seconds.
 */
#include "support/engine_test.h"

namespace rozized {
namespace {

class StartUpTest : public engine::EngineTest {
protected:
    StartUpTest() : EngineTest(true) {}
};

TEST_F(StartUpTest, AFirstStartAndItsCloseLogNoError) {
    EXPECT_EQ(engine::Scenes::Active().BuildIndex(), 0);
    RunFor(5);
}

}  // namespace
}  // namespace rozized
