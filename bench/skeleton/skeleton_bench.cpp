/*
 * Times only the advance of thirty puppets by a sixtieth of a second, without running whole engine
 * frames. The puppets share one rig, written as text by ChainRig and defined before the first of
 * them is made, and each plays the same clip on three tracks.
 */
#include <benchmark/benchmark.h>

#include "platform/assets/content.h"
#include "platform/engine.h"
#include "platform/skeleton/puppet.h"

namespace engine {
namespace {

constexpr int kFigures = 30;
constexpr int kBones = 30;
constexpr int kTracks = 3;

/// A chain of bones, each with a slot, and clips that turn every one of them.
std::string ChainRig() {
    // Bone b1 hangs on the root and each later one on the bone before it: b3 has the parent b2.
    // Counting from 1 gives 29 numbered bones, 30 with the root.
    std::string bones, slots, keys;
    for (int i = 1; i < kBones; ++i) {
        bones += fmt::format("  b{}: {{parent: {}, at: [0, 1]}}\n", i, i == 1 ? "root" : fmt::format("b{}", i - 1));
        slots += fmt::format("  b{}: {{}}\n", i);
        keys += fmt::format("    b{}.rotate: {{0: 0, 0.3: 20, 0.7: -20, 1: 0}}\n", i);
    }
    return fmt::format("bones:\n{}slots:\n{}clips:\n  sway:\n{}", bones, slots, keys);
}

void SkeletonFrame(benchmark::State& state) {
    Content::Define("skeletons/chain.yaml", ChainRig());
    std::vector<Puppet*> puppets;
    for (int i = 0; i < kFigures; ++i) {
        Puppet* puppet = puppets.emplace_back(InstantiateYaml("Puppet: chain").GetComponent<Puppet>());
        for (int track = 0; track < kTracks; ++track) puppet->Tracks().Set(track, "sway", true)->alpha = 0.7f;
    }
    for (auto _ : state) {
        for (Puppet* puppet : puppets) puppet->Advance(1.0f / 60);
    }
    for (Puppet* puppet : puppets) DestroyNow(puppet->GetEntity());
}
BENCHMARK(SkeletonFrame)->Name("Skeleton/Frame")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
