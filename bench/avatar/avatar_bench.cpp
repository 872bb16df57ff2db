/*
 * Fills one room with twenty avatars, starts their animations once, and then times frames of a
 * sixtieth of a second. The room is the parent of the avatars, so destroying it at the end clears
 * them away too.
 */
#include <benchmark/benchmark.h>

#include "avatar/animation/animation_controller.h"
#include "dressup/outfit/attachments_handler.h"

namespace rozized {
namespace {

/// Whole frames of a location with twenty dressed avatars, each laughing, talking and dancing.
void AvatarsFrame(benchmark::State& state) {
    engine::Entity& room = engine::InstantiateYaml(
        "{extends: Location, children: {Hud: remove, Managers: {SavableItemsManager: remove}}}");
    for (int i = 0; i < 20; ++i) {
        // Stands the avatars in a row 3.5 units apart: the first is at x = -35 and the last, with
        // i = 19, at 31.5.
        const engine::Vec3 position(static_cast<float>(i) * 3.5f - 35, -9, 0);
        engine::Entity& avatar = engine::Template<>("Avatar").Instantiate({.parent = &room, .position = position});
        avatar.GetComponentInChildren<AttachmentsHandler>()->SetRandomClothes();
        auto& animations = *avatar.GetComponentInChildren<AnimationController>();
        animations.PlayAnimation(&engine::Assets::Get<AnimationData>("EmotionLaugh"));
        animations.PlayAnimation(&engine::Assets::Get<AnimationData>("Dance01"));
        animations.TryPlaySocialAnimation();
    }
    for (auto _ : state) engine::Application::RunFrame(1.0 / 60);
    engine::DestroyNow(room);
}
BENCHMARK(AvatarsFrame)->Name("Avatars/Frame")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rozized
