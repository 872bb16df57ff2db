#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "items/model/action_base.h"
#include "save/components/savable_component.h"

namespace engine {
class ParticleEmitter;
}

namespace rozized {

class ClickActionBase;

/// Marks a repair tool.
class ActionRepairProvider : public PassiveAction {};

struct RepairData {
    static void Describe(engine::Type<RepairData>& type) { type.Field("isRepaired", &RepairData::isRepaired); }

    bool isRepaired = false;
};

/// A broken machine, which sparks and ignores taps until a tool has been held on it for long enough.
class ActionRepairReceiver : public ActionBase, public SavesState<RepairData> {
public:
    static void Describe(engine::Type<ActionRepairReceiver>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& tool) override;
    /// The next try starts from the beginning.
    void StopAction(ItemBase& tool) override;
    bool IsRepaired() const { return repairData.isRepaired; }

    engine::Event<> OnRepairFinished;

private:
    void OnCreate() override;
    RepairData CaptureState() override { return repairData; }
    void RestoreState(const RepairData& state) override;

    engine::Routine Repair();
    void EndRepair();
    void ShowState();
    void StopSparks();
    void ScheduleSparks();

    engine::Ref<engine::Entity> unRepairedVisual, repairedVisual;
    float repairDuration = 2;
    std::vector<engine::Ref<ClickActionBase>> blockClickActions;
    engine::Ref<engine::ParticleEmitter> repairParticles, onRepairParticles, sparkParticles;
    /// The shortest and the longest pause, in seconds.
    engine::Vec2 delayBetweenSparkPlay{1, 2};
    AudioClipName onRepairFinishAudioClip{};

    RepairData repairData;
    engine::Ref<ItemBase> currentTool;
    engine::RoutineHandle repairing;
    engine::Tween nextSparks;
    std::string audioSourceId;
};

}  // namespace rozized
