/*
 * Checks where objects land in memory: places given back are taken again in the order they were
 * first handed out, and a type with a stricter alignment gets it. A Crowd owns its objects, so
 * clearing it or leaving its scope frees them. Addresses outlive the objects and are only
 * compared, never followed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/object.h"

namespace engine {
namespace {

template <std::size_t Bytes>
struct Sized : Object {
    char bytes[Bytes]{};
};

using Crowd = std::vector<std::unique_ptr<Object>>;

template <typename T>
void Make(Crowd& crowd, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) crowd.push_back(std::make_unique<T>());
}

std::vector<const void*> Addresses(const Crowd& crowd) {
    std::vector<const void*> addresses;
    for (const auto& object : crowd) addresses.push_back(object.get());
    return addresses;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OBJECTS_FROM_HEAP 1
#endif
#endif

TEST(ObjectMemoryTest, ACrowdMadeAfterOthersHaveGoneTakesTheirPlacesInTheOrderTheyWereMade) {
#ifdef OBJECTS_FROM_HEAP
    GTEST_SKIP() << "under the sanitizer, objects come from its heap";
#endif
    // Several slabs' worth, with survivors among them and objects of other sizes made in between.
    Crowd first, survivors, others;
    for (int round = 0; round < 100; ++round) {
        Make<Sized<200>>(first, 9);
        Make<Sized<200>>(survivors, 1);
        // Marks the last byte, so that a later object laid over a survivor would wipe the mark
        // with its own zeros.
        static_cast<Sized<200>&>(*survivors.back()).bytes[199] = 'S';
        Make<Sized<40>>(others, 2);
        Make<Sized<4000>>(others, 1);
    }
    const std::vector<const void*> freed = Addresses(first);
    // The objects die in a scrambled but repeatable order, so the order of reuse cannot simply
    // mirror that of the freeing.
    std::ranges::shuffle(first, std::mt19937(7));
    first.clear();

    for (int again = 0; again < 3; ++again) {
        Crowd next;
        Make<Sized<200>>(next, freed.size());
        EXPECT_EQ(Addresses(next), freed);
        std::ranges::shuffle(next, std::mt19937(again));
    }
    for (const auto& survivor : survivors) EXPECT_EQ(static_cast<Sized<200>&>(*survivor).bytes[199], 'S');
}

struct alignas(64) Aligned : Object {
    char bytes[100]{};
};

TEST(ObjectMemoryTest, AnObjectThatAsksForMoreAlignmentGetsIt) {
    Crowd crowd;
    // An ordinary small object goes first, and the loop below starts at 1 to leave it out.
    Make<Sized<24>>(crowd, 1);
    Make<Aligned>(crowd, 3);
    for (std::size_t at = 1; at < crowd.size(); ++at) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(crowd[at].get()) % alignof(Aligned), 0u);
    }
}

}  // namespace
}  // namespace engine
