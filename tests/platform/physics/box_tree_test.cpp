/*
 * Puts the same boxes into a BoxTree and into a std::map, then asks both the same questions. One
 * helper checks a single query in both directions, and a second repeats that check for random
 * rectangles and for one that spans everything. The long test adds, moves, removes and builds in
 * turn. It has to mirror each change in the map, because the map is the reference that the tree is
 * judged by. A short test at the end covers a visitor that stops the query.
 */
#include "platform/physics/box_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace engine {
namespace {

/// The tree against a plain list of the boxes it holds: whatever it finds must meet the query, and it must find each
/// box that does.
class BoxTreeTest : public ::testing::Test {
protected:
    static Rect RandomBox(std::mt19937& random, float spread) {
        std::uniform_real_distribution<float> place(-spread, spread), size(0.01f, 3.0f);
        const Vec2 min{place(random), place(random)};
        return {min, min + Vec2(size(random), size(random))};
    }

    void ExpectFindsWhatMeets(const Rect& query) const {
        std::set<int> found;
        tree.Query(query, [&](int proxy) {
            // insert reports false for a proxy that is already in the set, so a second visit fails
            // here.
            EXPECT_TRUE(found.insert(proxy).second) << "proxy " << proxy << " was found twice";
            return true;
        });
        for (const auto& [proxy, box] : held) {
            if (box.Intersects(query)) EXPECT_TRUE(found.contains(proxy)) << "proxy " << proxy << " was missed";
        }
        for (const int proxy : found) {
            ASSERT_TRUE(held.contains(proxy)) << "proxy " << proxy << " was removed";
            // The tree may report a box that only comes near the query, so the held box is widened
            // by one unit on each side. A box from 0 to 2 may thus be found by a query that begins
            // at 3, but not by one that begins at 4.
            const Rect grown{held.at(proxy).min - Vec2(1), held.at(proxy).max + Vec2(1)};
            EXPECT_TRUE(grown.Intersects(query)) << "proxy " << proxy << " lies far from the query";
        }
    }

    void ExpectQueriesHold(std::mt19937& random) const {
        for (int query = 0; query < 50; ++query) ExpectFindsWhatMeets(RandomBox(random, 60));
        ExpectFindsWhatMeets({Vec2(-1e30f), Vec2(1e30f)});
    }

    BoxTree tree;
    std::map<int, Rect> held;
};

TEST_F(BoxTreeTest, FindsWhatItHoldsThroughAddingMovingRemovingAndBuilding) {
    std::mt19937 random(7);
    ExpectFindsWhatMeets({Vec2(-1e30f), Vec2(1e30f)});
    for (int round = 0; round < 3; ++round) {
        for (int add = 0; add < 300; ++add) {
            const Rect box = RandomBox(random, 50);
            const int proxy = tree.Add(box, &held);
            // This has to come before the assignment below, which would create the entry. Numbers
            // freed by removal in an earlier round may come back.
            EXPECT_FALSE(held.contains(proxy)) << "a proxy in use was given again";
            held[proxy] = box;
        }
        ExpectQueriesHold(random);
        for (auto& [proxy, box] : held) {
            // Small moves stay within the margin, large ones leave it.
            const Vec2 by =
                Vec2(std::uniform_real_distribution<float>(-0.05f, 0.05f)(random)) * (proxy % 3 == 0 ? 200.0f : 1.0f);
            // The offset is at most 0.05 for most proxies and at most 0.05 * 200 = 10 for those
            // divisible by three.
            box = {box.min + by, box.max + by};
            tree.Move(proxy, box);
        }
        ExpectQueriesHold(random);
        for (auto at = held.begin(); at != held.end();) {
            if (std::uniform_int_distribution(0, 2)(random) == 0) {
                tree.Remove(at->first);
                // erase returns the next iterator, so only the other branch advances. The tree is
                // told first, while the key can still be read.
                at = held.erase(at);
            } else {
                ++at;
            }
        }
        ExpectQueriesHold(random);
    }

    std::vector<BoxTree::Entry> entries;
    for (int entry = 0; entry < 1001; ++entry) entries.push_back({RandomBox(random, 50), &entries});
    // Joined in any order, each entry keeps its place as its proxy.
    std::vector<std::uint32_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, random);
    for (const std::span<const std::uint32_t> joined :
         {std::span<const std::uint32_t>(), std::span<const std::uint32_t>(order)}) {
        tree.Build(entries, joined);
        held.clear();
        for (int proxy = 0; proxy < static_cast<int>(entries.size()); ++proxy) {
            held[proxy] = entries[proxy].box;
            EXPECT_EQ(tree.Value(proxy), &entries);
        }
        ExpectQueriesHold(random);
    }
    // What is built goes on like any other tree.
    for (int proxy = 0; proxy < 1001; proxy += 2) {
        // This takes out 501 of the 1001 entries, which leaves gaps for the additions that follow.
        tree.Remove(proxy);
        held.erase(proxy);
    }
    for (int add = 0; add < 200; ++add) {
        const Rect box = RandomBox(random, 50);
        held[tree.Add(box, nullptr)] = box;
    }
    ExpectQueriesHold(random);

    tree.Build({});
    held.clear();
    ExpectQueriesHold(random);
}

TEST_F(BoxTreeTest, AQueryStopsWhenItsVisitorSaysSo) {
    for (int x = 0; x < 10; ++x) tree.Add({Vec2(x, 0), Vec2(x + 0.5f, 1)}, nullptr);
    int visits = 0;
    // The visitor returns true on visits 1 and 2 and false on the third, although all ten boxes
    // lie inside the query.
    tree.Query({Vec2(-1), Vec2(20)}, [&](int) { return ++visits < 3; });
    EXPECT_EQ(visits, 3);
}

}  // namespace
}  // namespace engine
