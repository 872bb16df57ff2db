#pragma once

#include "items/model/action_base.h"
#include "save/components/savable_component.h"

namespace engine {
class ParticleEmitter;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace rozized {

enum class CookState { Raw, Baked, Burnt, None };

struct CookSaveData {
    static void Describe(engine::Type<CookSaveData>& type) {
        type.Field("<State>k__BackingField", &CookSaveData::State);
    }

    CookState State = CookState::Raw;
};

/// Food that bakes, and then burns, for as long as a cooking container keeps this action started.
class ActionCook : public PassiveAction, public SavesState<CookSaveData> {
public:
    using CookState = rozized::CookState;
    static constexpr int BUN_ITEM_ID = 1041;

    struct CookParams {
        static void Describe(engine::Type<CookParams>& type);

        CookState State = CookState::Raw;
        /// Of the way to the next state, in seconds.
        float Duration = 0;
        engine::Template<engine::ParticleEmitter> CookingParticles, FinishCookingParticles;
        /// Without one, the picture is multiplied by `color`.
        engine::Ref<engine::Sprite> sprite;
        engine::Color color = engine::Color::White();
    };

    static void Describe(engine::Type<ActionCook>& type);

    void StartAction(ItemBase& item) override;
    /// The time spent in the present state is lost.
    void StopAction(ItemBase& item) override;

    /// After Burnt comes Raw, which only the microwave asks for.
    void ChangeCookStateToNext(bool useFinishParticles);
    /// Without sound or particles.
    void SetCookState(CookState state);
    CookState CurrentCookState() const { return currentState; }
    const std::vector<CookParams>& AllCookParams() const { return cookParams; }
    const CookParams* GetCookParams(CookState state) const;

private:
    void OnValidate(engine::Problems& problems) override;
    void OnCreate() override;
    CookSaveData CaptureState() override { return {currentState}; }
    void RestoreState(const CookSaveData& state) override { SetCookState(state.State); }
    engine::Routine Cook();
    void RemoveParticles();

    engine::Ref<engine::SpriteRenderer> itemSr;
    /// It vanishes at its next state, as ice does.
    bool destroyAfterCooking = false;
    std::vector<CookParams> cookParams;
    CookState currentState = CookState::Raw;

    const CookParams* activeParams = nullptr;
    engine::RoutineHandle cookingCoroutine;
    engine::Ref<engine::ParticleEmitter> activeParticles;
    std::string currentAudioSourceID;
};

}  // namespace rozized
