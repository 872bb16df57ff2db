#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class ClickActionToggleMusic;
class MusicDiscPlayerController;

/// Decides whether a location's music plays: from the sound switch, the location's own saved switch, blockers and
/// discs.
class MusicObjectsController : public engine::SingletonBehaviour<MusicObjectsController> {
public:
    static void Describe(engine::Type<MusicObjectsController>& type);

    /// Flips the location's switch and saves it.
    void ToggleMusic();
    /// Switches the music off for this visit only.
    void StopMainSoundtrack();

    void AddMusicDiscPlayer(MusicDiscPlayerController& player);
    void RemoveMusicDiscPlayer(MusicDiscPlayerController& player);
    /// Plays a disc in place of the location's music, and turns the other players off.
    void PlayCustomSoundtrack(MusicDiscPlayerController& player, AudioClipName name);
    void StopCustomSoundtrack(AudioClipName name);

    /// The music pauses while there is a blocker.
    void AddMusicBlocker(engine::Entity& blocker);
    void RemoveMusicBLocker(engine::Entity& blocker);

    void AddDraggableMusicObject(ClickActionToggleMusic& musicObject);
    void RemoveDraggableMusicObject(ClickActionToggleMusic& musicObject);

private:
    void OnCreate() override;
    void OnStart() override;
    void LoadMusicSwitch();
    void UpdateMusicObjectsState();
    void UpdateSoundtrackState();
    void SetSoundtrackState(bool wanted, AudioClipName name);
    void TurnOffMusicDiscPlayers(const MusicDiscPlayerController* exception);

    AudioClipName soundtrackName = AudioClipName::None;
    std::vector<engine::Ref<ClickActionToggleMusic>> musicObjects;
    std::vector<engine::Ref<engine::Entity>> musicBlockers;
    std::vector<engine::Ref<MusicDiscPlayerController>> musicDiscPlayers;
    bool musicEnabled = false;
    bool playingCustomMusic = false;
};

}  // namespace rozized
