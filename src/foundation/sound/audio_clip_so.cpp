/*
 * Completes a sound asset from its own name as it loads: the AudioClipName, the mixer group and
 * the clip. Validation reports an asset that has no AudioClipName or no clip.
 */
#include "foundation/sound/audio_clip_so.h"

#include "foundation/helpers/collection_extensions.h"

namespace rozized {

ENGINE_REGISTER(AudioClipSO);

void AudioClipSO::Describe(engine::Type<AudioClipSO>& type) {
    type.Field("audioClips", &AudioClipSO::audioClips);
    type.Field("AudioClipName", &AudioClipSO::audioClipName);
    type.Field("Volume", &AudioClipSO::volume);
    type.Field("Pitch", &AudioClipSO::pitch);
    type.Field("MixerGroup", &AudioClipSO::mixerGroup);
}

engine::AudioClip* AudioClipSO::GetAudioClip() const { return CollectionExtensions::GetRandomItemFromList(audioClips); }

void AudioClipSO::OnLoad() {
    // A name that does not parse leaves the value from content in place.
    audioClipName = engine::ParseEnum<AudioClipName>(Name()).value_or(audioClipName);
    // Master stands for "not chosen" here. The group is derived from audioClipName, so the line
    // above has to run first.
    if (mixerGroup == MixerGroup::Master) mixerGroup = GroupOf(audioClipName);
    if (!audioClips.empty()) return;
    if (auto* clip = engine::Assets::Find<engine::AudioClip>(Name())) audioClips.emplace_back(clip);
}

void AudioClipSO::OnValidate(engine::Problems& problems) {
    if (audioClipName == AudioClipName::None) problems.Report("'" + Name() + "' is not an AudioClipName");
    if (audioClips.empty()) problems.Report("the sound '" + Name() + "' has no clip");
}

}  // namespace rozized
