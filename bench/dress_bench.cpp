#include <benchmark/benchmark.h>

#include "dressup/catalogue/preset_avatar.h"
#include "dressup/outfit/attachments_handler.h"

namespace rozized {
namespace {

/// One whole outfit, from looking for its records to the refreshed figure; the preset avatars take turns.
void Dress(benchmark::State& state) {
    auto& avatar = engine::Template<AttachmentsHandler>("AvatarFigure").Instantiate();
    const std::vector presets = engine::Assets::All<PresetAvatar>("data/wardrobe");
    std::size_t turn = 0;
    for ([[maybe_unused]] auto _ : state) {
        avatar.InitSkin();
        benchmark::DoNotOptimize(avatar.LoadAvatar(presets[turn++ % presets.size()]->Name()));
    }
    engine::DestroyNow(avatar.GetEntity());
}
BENCHMARK(Dress)->Name("Avatars/Dress")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rozized
