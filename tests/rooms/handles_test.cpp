#include "items/location/scroll_controller.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using namespace engine;

using Handles = GameTest;

bool IsWithin(const Entity* entity, const Entity& root) {
    for (; entity; entity = entity->Parent()) {
        if (entity == &root) return true;
    }
    return false;
}

// A finger anywhere on the drawing of a lever or a handle works that lever, whichever way it leans, and no other.
// The points are on the drawing, in the space of the object that draws them.
TEST_F(Handles, EachLeverAndHandleOfTheTownAnswersATapOnWhatIsDrawnOfIt) {
    struct Case {
        SceneNames scene;
        const char* lever;
        const char* drawn;
        std::vector<Vec2> points;
    };
    // The delivery lever's ball is 0.4 wide around 2.8 up its handle, which stands on a base 1.4 wide and 1.2 high.
    const std::vector<Vec2> deliveryHandle{{0, 2.8f}, {0, 3.15f}, {0.35f, 2.8f}, {-0.35f, 2.8f}, {0, 1.4f}};
    const std::vector<Vec2> deliveryBase{{0, 0.6f}, {-0.6f, 0.2f}, {0.6f, 1.1f}};
    // The display's levers: a ball 0.36 wide 1.8 up the stick, both at rest and pulled down.
    const std::vector<Vec2> displayStick{{0, 1.8f}, {0, 2.1f}, {0.3f, 1.8f}, {0, 0.8f}};
    const std::vector<Case> cases{
        {SceneNames::ZozUdiZivideMain, "DeliveryStation/OrderLever", "DeliveryStation/OrderLever/Handle",
         deliveryHandle},
        {SceneNames::ZozUdiZivideMain, "DeliveryStation/OrderLever", "DeliveryStation/OrderLever", deliveryBase},
        {SceneNames::ZozUdiZivideMain, "DeliveryStation/RestockLever", "DeliveryStation/RestockLever/Handle",
         deliveryHandle},
        {SceneNames::ZozUdiZivideMain, "DeliveryStation/RestockLever", "DeliveryStation/RestockLever", deliveryBase},
        {SceneNames::ZozUdiZivideMain, "FastFood/LeftLever", "FastFood/LeftLever/Stick", displayStick},
        {SceneNames::ZozUdiZivideMain, "FastFood/RightLever", "FastFood/RightLever/Stick", displayStick},
        // The projector's handle hangs below the rolled-up screen: a cord and a ball 0.22 wide, 0.95 down.
        {SceneNames::ZarazivOzevSecondFloor,
         "Projector",
         "Projector/Roll/Handle",
         {{0, -0.95f}, {0, -1.15f}, {0.2f, -0.95f}, {0, -0.4f}}},
    };
    const auto check = [](const Case& test, const std::string& pose) {
        const Entity& drawn = Named(test.drawn);
        const Entity& lever = Named(test.lever);
        for (const Vec2& point : test.points) {
            const Vec3 world = drawn.TransformPoint(Vec3(point, 0));
            ScrollController::Instance()->SetCameraXPos(world.x);
            RunFrames();
            const Entity* answers = Input::PressTarget(Camera::Main()->WorldToScreen(Vec2(world)));
            EXPECT_TRUE(IsWithin(answers, lever)) << test.drawn << " " << pose << " at " << point.x << "," << point.y
                                                  << " is taken by " << (answers ? answers->Path() : "nothing");
        }
    };
    std::optional<SceneNames> shown;
    for (const Case& test : cases) {
        if (shown != test.scene) {
            Enter(test.scene);
            RunFor(1.5f);
            shown = test.scene;
        }
        check(test, "at rest");
    }

    // Pulled down, a display lever leans far over; its ball is where a finger pulls it up again. The avatar that
    // stands in front of the display at the start is sent away.
    Enter(SceneNames::ZozUdiZivideMain);
    RunFor(1);
    Named("Avatar").SetPosition({-30, -12, 0});
    for (const char* lever : {"FastFood/LeftLever/Stick", "FastFood/RightLever/Stick"}) {
        Named(lever).SetLocalEulerAngles({0, 0, std::string_view(lever).starts_with("FastFood/Left") ? 70 : -70});
    }
    RunFrames();
    check(cases[4], "pulled");
    check(cases[5], "pulled");
}

}  // namespace
}  // namespace rozized
