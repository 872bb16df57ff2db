/*
 * Runs a repair that needs a tool held in place for a set time. StartAction starts the Repair
 * routine and a looping sound, and StopAction breaks it off; if the wait runs out, Repair sets the
 * saved flag and raises OnRepairFinished. Both endings go through EndRepair, which quiets the tool
 * and lets ShowState fit visuals, tap blocking and sparks to the flag.
 */
#include "actions/machines/action_repair.h"

#include "foundation/sound/sound_manager.h"
#include "items/effects/effects_manager.h"
#include "items/model/click_action_base.h"
#include "items/model/item_base.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionRepairProvider);
ENGINE_REGISTER(ActionRepairReceiver);

void ActionRepairReceiver::Describe(Type<ActionRepairReceiver>& type) {
    using Self = ActionRepairReceiver;
    type.Base<ActionBase>();
    type.Field("unRepairedVisual", &Self::unRepairedVisual);
    type.Field("repairedVisual", &Self::repairedVisual);
    type.Field("repairDuration", &Self::repairDuration);
    type.Field("blockClickActions", &Self::blockClickActions);
    type.Field("repairParticles", &Self::repairParticles);
    type.Field("onRepairParticles", &Self::onRepairParticles);
    // StopSparks and ScheduleSparks use this one without a null check, unlike the other two
    // emitters.
    type.Field("sparkParticles", &Self::sparkParticles).Required();
    type.Field("delayBetweenSparkPlay", &Self::delayBetweenSparkPlay);
    type.Field("onRepairFinishAudioClip", &Self::onRepairFinishAudioClip);
    type.Method("IsRepaired", &Self::IsRepaired);
}

void ActionRepairReceiver::OnCreate() {
    ActionBase::OnCreate();
    ShowState();
}

// Only the look follows the restored flag: the finishing particles, event and sound belong to
// Repair and are not repeated on loading.
void ActionRepairReceiver::RestoreState(const RepairData& state) {
    repairData = state;
    ShowState();
}

bool ActionRepairReceiver::CanInteractWith(ItemBase& item) { return item.HasActionOfType<ActionRepairProvider>(); }

void ActionRepairReceiver::StartAction(ItemBase& tool) {
    if (IsRepaired()) return;
    // Ends a running repair first, so that its routine and looping sound are not left behind when
    // their handles are overwritten. Passing currentTool gets past the tool check in StopAction.
    if (repairing) StopAction(currentTool ? *currentTool : tool);
    currentTool = &tool;
    if (repairParticles) repairParticles->Play();
    StopSparks();
    audioSourceId = SoundManager::PlaySoundSpatial(AudioClipName::SFX_ToolRepair, GetEntity()).SetLoop().Id();
    repairing = Start(Repair());
}

void ActionRepairReceiver::StopAction(ItemBase& tool) {
    // While one tool is repairing, another one leaving the machine must not break off its work.
    if (!repairing || (currentTool && currentTool != &tool)) return;
    Stop(repairing);
    EndRepair();
}

Routine ActionRepairReceiver::Repair() {
    // Stopping the routine during this wait skips everything below: with the default of 2 seconds,
    // a tool taken away after 1.5 leaves the machine broken.
    co_await Seconds(repairDuration);
    // Must come before EndRepair, whose ShowState reads the flag; otherwise the machine would go
    // on sparking and blocking taps.
    repairData.isRepaired = true;
    if (onRepairParticles) onRepairParticles->Play();
    EndRepair();
    // Raised after EndRepair, so listeners find the machine already showing its repaired state.
    OnRepairFinished.Raise();
    SoundManager::PlaySoundSpatial(onRepairFinishAudioClip, GetEntity());
}

void ActionRepairReceiver::EndRepair() {
    if (currentTool) EffectsManager::StopWhileDraggingParticles(*currentTool);
    if (repairParticles) repairParticles->Stop();
    ShowState();
    SoundManager::StopSound(audioSourceId);
}

void ActionRepairReceiver::ShowState() {
    for (ClickActionBase* action : blockClickActions) action->SetBlockInteraction(!IsRepaired());
    if (unRepairedVisual) unRepairedVisual->SetActive(!IsRepaired());
    if (repairedVisual) repairedVisual->SetActive(IsRepaired());
    if (IsRepaired()) {
        StopSparks();
    } else {
        ScheduleSparks();
    }
}

void ActionRepairReceiver::StopSparks() {
    nextSparks.Cancel();
    sparkParticles->Stop();
}

// Each burst schedules the next one. Cancelling the pending delay first keeps a single chain
// going, however often ShowState runs.
void ActionRepairReceiver::ScheduleSparks() {
    nextSparks.Cancel();
    const float pause = Random::Range(delayBetweenSparkPlay.x, delayBetweenSparkPlay.y);
    // The wait covers the effect's own length plus the pause: a 3-second effect with the default
    // range of 1 to 2 starts again after 4 to 5 seconds.
    nextSparks = Tween::Delay(this, sparkParticles->Duration() + pause, [this] {
        sparkParticles->Play();
        ScheduleSparks();
    });
}

}  // namespace rozized
