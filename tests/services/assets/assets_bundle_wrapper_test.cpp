/*
 * Asks the bundle wrapper for one item prefab, both waiting for the delivery and at once, and then
 * for assets the named bundle does not hold.
 */
#include "services/assets/assets_bundle_wrapper.h"

#include "items/drag/item_draggable.h"
#include "support/engine_test.h"

namespace rozized {

using namespace engine;

using BundlesTest = EngineTest;
using enum AssetBundleNames;

constexpr auto kCup = "Assets/Prefabs/Item/Draggables/I_1001_0_Cup Variant.prefab";

TEST_F(BundlesTest, ALoadWaitsForTheDeliveryUnlessItsCallerCannot) {
    AssetsBundleWrapper::Init();
    const auto load = AssetsBundleWrapper::LoadAsset<ItemDraggable>(kCup, Items);
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(AssetsBundleWrapper::LoadAsset<ItemDraggable>("", Items).Result(), nullptr);
    // This finds the prefab while the first load is still waiting; that load later ends with the
    // same pointer, not a second object.
    const auto* cup = AssetsBundleWrapper::LoadAssetNow<ItemDraggable>(kCup, Items);
    ASSERT_NE(cup, nullptr);

    RunFor(0.3f);
    EXPECT_EQ(load.Result(), cup);
    EXPECT_TRUE(AssetsBundleWrapper::LoadAsset<ItemDraggable>(kCup, Items).IsDone());
}

TEST_F(BundlesTest, AMissGivesNothing) {
    // The cup exists, but in Items, so asking Icons for it must miss.
    EXPECT_EQ(AssetsBundleWrapper::LoadAssetNow<ItemDraggable>(kCup, Icons), nullptr);
    EXPECT_EQ(AssetsBundleWrapper::LoadAssetNow<ItemDraggable>("Assets/Prefabs/Unicorn Variant", Items), nullptr);
    EXPECT_TRUE(Logged("asset bundle</color>: Assets/Prefabs/Unicorn"));
}

}  // namespace rozized
