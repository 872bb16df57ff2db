/*
 * Times two pieces of station work inside game scenes: saving the rewards record, and counting the
 * items that the delivery catalogues find. Each benchmark enters its scene, looks up the station
 * there and gives up with an error if there is none, since the rest depends on it.
 */
#include <benchmark/benchmark.h>

#include "platform/assets/content.h"
#include "platform/core/background.h"
#include "platform/engine.h"
#include "services/storage/saved_data.h"
#include "stations/delivery/delivery_controller.h"
#include "stations/delivery/delivery_items_so.h"
#include "stations/rewards/rewards_data_manager.h"

namespace rozized {
namespace {

using namespace engine;

void Enter(const std::string& scene) {
    Scenes::LoadNow(scene);
    Application::RunFrame(1.0 / 60);
}

/// The rewards station writes its record after every shot, in the middle of play.
void RewardsSave(benchmark::State& state) {
    Content::Define("scenes/Nowhere.yaml", "children: {}");
    Enter("RozizedGifts");
    Ref<RewardsDataManager> station = RewardsDataManager::Instance();
    if (!station) return state.SkipWithError("The gifts area has no rewards station");
    bool golden = false;
    for ([[maybe_unused]] auto _ : state) {
        // Flips the flag in each round, so that the record to be saved differs from the last one.
        station->SetGoldenShotAvailable(golden = !golden);
        station->SaveData();
        // Waiting for the background work with the clock stopped leaves only what SaveData itself
        // takes, and keeps one save from running into the next.
        state.PauseTiming();
        Background::WaitForAll();
        state.ResumeTiming();
    }
    Enter("Nowhere");
}
BENCHMARK(RewardsSave)->Name("Stations/RewardsSave")->Unit(benchmark::kMillisecond)->UseRealTime();

/// What the delivery station counts whenever an item is destroyed in the market: the items of every location.
void DeliveryItemsCount(benchmark::State& state) {
    Content::Define("scenes/Nowhere.yaml", "children: {}");
    Enter("ZozUdiZivideMain");
    const DeliveryController* station = Scenes::FindFirst<DeliveryController>();
    if (!station) return state.SkipWithError("The market has no delivery station");
    std::size_t count = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (DeliveryItemsSO* catalogue : station->DeliveryItems()) count += catalogue->GetCurrentSceneItems().size();
    }
    // Nothing else reads the sum, so without this the compiler could drop the counting. It adds up
    // over all rounds and is not the number of items.
    benchmark::DoNotOptimize(count);
    Enter("Nowhere");
}
BENCHMARK(DeliveryItemsCount)->Name("Stations/DeliveryItemsCount")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rozized
