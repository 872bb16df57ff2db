/*
 * Starts and stops one looping spatial sound per instrument that an avatar plays, and keeps new
 * loops in step with those already sounding. StartPlayingInstrument looks the animation up in a
 * fixed table, measures how far the running loops have got, and lets JoinPosition turn that into a
 * start time inside the new clip. Each started loop goes into a static list shared by all avatars,
 * and StopPlayingInstrument uses that list to find the sound to fade out.
 */
#include "avatar/events/music_instrument_controller.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/sound/audio_clip_so.h"
#include "foundation/sound/sound_load_controller.h"
#include "foundation/sound/sound_manager.h"
#include "items/avatars/animation_name.h"
#include "platform/audio/audio_clip.h"

namespace rozized {

namespace {

struct InstrumentInfo {
    AudioClipName music;
    // May be null, as for the saxophone; the music then plays without an event being sent.
    const char* onceEvent;
};

const std::map<AnimationName, InstrumentInfo>& Instruments() {
    static const std::map<AnimationName, InstrumentInfo> table = {
        {AnimationName::PlayingDrums, {AudioClipName::SFX_MusicDrums, "played_drums"}},
        {AnimationName::PlayingElectricKeyboard, {AudioClipName::SFX_MusicKeys, "played_electric_keyboard"}},
        {AnimationName::PlayingFlute, {AudioClipName::SFX_MusicFlute, "played_flute"}},
        {AnimationName::PlayingAcousticGuitar, {AudioClipName::SFX_MusicGuitarAcc, "played_acoustic_guitar"}},
        {AnimationName::PlayingBlackGuitar, {AudioClipName::SFX_MusicBlackGuitar, "played_black_guitar"}},
        {AnimationName::PlayingPurpleGuitar, {AudioClipName::SFX_MusicPurpleGuitar, "played_purple_guitar"}},
        {AnimationName::PlayingHarp, {AudioClipName::SFX_MusicHarp, "played_harp"}},
        {AnimationName::PlayingSaxophone, {AudioClipName::SFX_MusicSax, nullptr}},
        {AnimationName::PlayingMaracas, {AudioClipName::SFX_MusicShakers, "played_maracas"}},
        {AnimationName::PlayingTrumpet, {AudioClipName::SFX_MusicTrumpet, "played_trumpet"}},
        {AnimationName::PlayingTriangle, {AudioClipName::SFX_MusicTriangle, "played_triangle"}},
        {AnimationName::PlayingViolin, {AudioClipName::SFX_MusicViolin, "played_violin"}},
        {AnimationName::PlayingUkulele, {AudioClipName::SFX_MusicUkulele, "played_ukulele"}},
        {AnimationName::PlayingBongos, {AudioClipName::SFX_MusicBongos, "played_bongos"}},
    };
    return table;
}

}  // namespace

float MusicInstrumentController::JoinPosition(float furthest, float length) {
    // A clip without length cannot be wrapped into; it starts from its beginning.
    if (furthest <= 0 || length <= 0) return 0;
    // The remainder drops the whole passes through the shorter clip: with furthest 50 and length
    // 20 the loop starts at 10, and with furthest 40 it starts at 0.
    return std::max(0.0f, std::fmod(furthest, length));
}

void MusicInstrumentController::StartPlayingInstrument(const std::string& avatarID, AnimationName instrumentAnimName,
                                                       engine::Entity& audioSourceParent) {
    const auto found = Instruments().find(instrumentAnimName);
    // An animation without a table row makes no sound and leaves the list as it was.
    if (found == Instruments().end()) return;
    const AudioClipName clip = found->second.music;
    for (const ActiveInstrument& active : currPlayingInstruments) {
        // Repeating the same instrument for the same avatar keeps the running loop, so it is
        // neither doubled nor restarted.
        if (active.AvatarID == avatarID && active.AudioClipName == clip) return;
    }
    float furthest = 0;
    for (const ActiveInstrument& active : currPlayingInstruments) {
        // Entries whose sound is not playing have no say in the position; if none plays, furthest
        // stays 0 and the clip starts from its beginning.
        if (active.AudioSourceController.IsAudioPlaying())
            furthest = std::max(furthest, active.AudioSourceController.Time());
    }
    // The unwrapped position remains the start time when the clip's length cannot be had, because
    // the loader, the sound or its audio is null.
    float start = furthest;
    if (furthest > 0) {
        SoundLoadController* loader = SoundLoadController::Instance();
        const AudioClipSO* sound = loader ? loader->TryGetAudioClipSO(clip) : nullptr;
        const engine::AudioClip* audio = sound ? sound->GetAudioClip() : nullptr;
        if (audio) start = JoinPosition(furthest, audio->Length());
    }
    // Starts silent, so that joining in the middle of a clip is softened by the half-second fade
    // below.
    AudioSourceController source =
        SoundManager::PlaySoundSpatial(clip, audioSourceParent).SetStartTime(start).SetVolume(0).SetLoop();
    source.FadeVolumeDuration(1, 0.5f);
    currPlayingInstruments.push_back({avatarID, source, clip});
    if (found->second.onceEvent)
        ZentBeaconWrapper::SendOnceEvent({SubCategories::INTERACTIONS, found->second.onceEvent});
}

void MusicInstrumentController::StopPlayingInstrument(const std::string& avatarID) {
    if (avatarID.empty()) return;
    const auto found = std::ranges::find(currPlayingInstruments, avatarID, &ActiveInstrument::AvatarID);
    if (found == currPlayingInstruments.end()) return;
    // The id has to be read before the erase, which invalidates the iterator.
    SoundManager::StopSound(found->AudioSourceController.Id(), 0.5f);
    currPlayingInstruments.erase(found);
}

}  // namespace rozized
