/*
 * Decides which soundtrack an area hears, from a saved on/off switch, the record players, and the
 * entities that currently block music. Taps on music objects flip the switch, a disc overrides it
 * for a while, and ringing alarms act as blockers. musicEnabled is the working value and may
 * differ from the saved one while a disc plays; LoadMusicSwitch brings the saved one back.
 * Requests to play, pause or stop all end in SetSoundtrackState.
 */
#include "stations/music/music_objects_controller.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/helpers/collection_extensions.h"
#include "foundation/logging/log.h"
#include "foundation/scenes/active_scene.h"
#include "foundation/sound/sound_manager.h"
#include "rooms/alarms/alarm_controllers.h"
#include "services/storage/saved_data.h"
#include "stations/music/click_action_toggle_music.h"
#include "stations/music/music_disc_player_controller.h"

namespace rozized {
namespace {

/// All rooms of a location share one switch.
std::string DataKey() { return ActiveScene::AreaName() + "_music_enabled"; }

}  // namespace

ENGINE_REGISTER(MusicObjectsController);

void MusicObjectsController::Describe(engine::Type<MusicObjectsController>& type) {
    type.Field("soundtrackName", &MusicObjectsController::soundtrackName);
    type.Shorthand("soundtrackName");
    type.Field("musicObjects", &MusicObjectsController::musicObjects);
}

void MusicObjectsController::OnCreate() {
    SingletonBehaviour::OnCreate();
    // An object that is not the singleton instance does not listen to the alarms.
    if (!IsInstance()) return;
    AlarmLoop::OnRinging.Add(this, [this](engine::Entity& alarm, bool ringing) {
        if (ringing) {
            AddMusicBlocker(alarm);
        } else {
            RemoveMusicBLocker(alarm);
        }
    });
}

void MusicObjectsController::OnStart() {
    if (soundtrackName == AudioClipName::None) {
        Log::Message(ActiveScene::Name() + " MusicObjectsController doesn't have soundtrackName set.", Colors::red,
                     LogArea::Sounds, this);
    } else {
        SoundManager::OnToggleSoundAction.Add(this, &MusicObjectsController::UpdateSoundtrackState);
    }
    // The music objects of a scene need not be listed in its content.
    for (auto* musicObject : engine::Scenes::FindAll<ClickActionToggleMusic>(engine::Inactive::Include)) {
        // Draggable objects register themselves. Adding one here first would make
        // AddDraggableMusicObject see a duplicate and return before it subscribes to the taps.
        if (dynamic_cast<ClickActionToggleMusicDraggable*>(musicObject)) continue;
        if (!CollectionExtensions::Contains(musicObjects, musicObject)) musicObjects.emplace_back(musicObject);
    }
    // Has to run before the loop below: it also drops empty references from musicObjects, which
    // the loop dereferences.
    LoadMusicSwitch();
    for (const auto& musicObject : musicObjects)
        musicObject->OnClickAction.AddOnce(this, &MusicObjectsController::ToggleMusic);
}

void MusicObjectsController::ToggleMusic() {
    musicEnabled = !musicEnabled;
    // Saved before the players are turned off, because a stopping disc reloads the switch from
    // this value. While a disc plays, musicEnabled is false but the saved value may be 1: a tap
    // makes it true, saves 1, and the reload then keeps the location's music on.
    SavedData::SetInt(DataKey(), musicEnabled ? 1 : 0);
    if (!musicEnabled) {
        ZentBeaconWrapper::SendOnceEvent({SubCategories::SOUNDS, "music_turned_off"});
    }
    TurnOffMusicDiscPlayers(nullptr);
    UpdateMusicObjectsState();
}

void MusicObjectsController::StopMainSoundtrack() {
    // Not written to the saved data, so the player's choice survives the disc. A call while the
    // music is already off changes nothing.
    if (std::exchange(musicEnabled, false)) UpdateMusicObjectsState();
}

void MusicObjectsController::AddMusicDiscPlayer(MusicDiscPlayerController& player) {
    if (!CollectionExtensions::Contains(musicDiscPlayers, &player)) musicDiscPlayers.emplace_back(&player);
}

void MusicObjectsController::RemoveMusicDiscPlayer(MusicDiscPlayerController& player) {
    std::erase(musicDiscPlayers, &player);
}

void MusicObjectsController::PlayCustomSoundtrack(MusicDiscPlayerController& player, AudioClipName name) {
    // The others go first: a disc that stops brings the location's music back.
    TurnOffMusicDiscPlayers(&player);
    StopMainSoundtrack();
    // Set only after the other players have stopped, since StopCustomSoundtrack clears it.
    playingCustomMusic = true;
    SetSoundtrackState(true, name);
}

void MusicObjectsController::StopCustomSoundtrack(AudioClipName name) {
    // Only the first stop counts. Later ones must not pause the music that has just been brought
    // back.
    if (!std::exchange(playingCustomMusic, false)) return;
    SetSoundtrackState(false, name);
    LoadMusicSwitch();
}

void MusicObjectsController::AddMusicBlocker(engine::Entity& blocker) {
    // One entry per entity, so a blocker added twice is freed by a single removal. With two alarms
    // ringing, both must be removed before the list is empty.
    if (CollectionExtensions::Contains(musicBlockers, &blocker)) return;
    musicBlockers.emplace_back(&blocker);
    UpdateSoundtrackState();
}

void MusicObjectsController::RemoveMusicBLocker(engine::Entity& blocker) {
    if (std::erase(musicBlockers, &blocker) > 0) UpdateSoundtrackState();
}

void MusicObjectsController::AddDraggableMusicObject(ClickActionToggleMusic& musicObject) {
    if (CollectionExtensions::Contains(musicObjects, &musicObject)) {
        Log::Message("Tried adding " + musicObject.Name() + ", but it is already added", Colors::red, LogArea::Sounds,
                     &musicObject);
        return;
    }
    musicObjects.emplace_back(&musicObject);
    musicObject.OnClickAction.Add(this, &MusicObjectsController::ToggleMusic);
    // Gives a newly arrived item the current look at once, without waiting for the next toggle.
    musicObject.SetAnimState(musicEnabled);
}

void MusicObjectsController::RemoveDraggableMusicObject(ClickActionToggleMusic& musicObject) {
    musicObject.OnClickAction.Remove(this, &MusicObjectsController::ToggleMusic);
    std::erase(musicObjects, &musicObject);
}

void MusicObjectsController::LoadMusicSwitch() {
    // With nothing saved the default of 1 turns the music on; any value other than 1 means off.
    musicEnabled = SavedData::GetInt(DataKey(), 1) == 1;
    UpdateMusicObjectsState();
}

void MusicObjectsController::UpdateMusicObjectsState() {
    // References to objects that are gone are dropped first, as the loop calls each one without a
    // check.
    CollectionExtensions::RemoveEmptyValues(musicObjects);
    for (const auto& musicObject : musicObjects) musicObject->SetAnimState(musicEnabled);
    UpdateSoundtrackState();
}

void MusicObjectsController::UpdateSoundtrackState() { SetSoundtrackState(musicEnabled, soundtrackName); }

void MusicObjectsController::SetSoundtrackState(bool wanted, AudioClipName name) {
    // Blockers that no longer exist are removed before the test below, so they cannot hold the
    // music back.
    CollectionExtensions::RemoveEmptyValues(musicBlockers);
    // Stopping takes precedence over the other two outcomes. With a name and sounds enabled, the
    // clip plays if it is wanted and nothing blocks it, and otherwise the music is paused.
    if (name == AudioClipName::None || !SoundManager::AreSoundsEnabled()) {
        SoundManager::StopSoundtrack();
    } else if (wanted && musicBlockers.empty()) {
        SoundManager::PlaySoundtrack(name);
    } else {
        SoundManager::PauseMusic(true);
    }
}

void MusicObjectsController::TurnOffMusicDiscPlayers(const MusicDiscPlayerController* exception) {
    // Walks over a copy, so the loop stays valid if turning a player off changes the list. A null
    // exception turns off every player.
    for (MusicDiscPlayerController* player : std::vector(musicDiscPlayers)) {
        if (player && player != exception) player->TurnOffMusicDiscPlayer();
    }
}

}  // namespace rozized
