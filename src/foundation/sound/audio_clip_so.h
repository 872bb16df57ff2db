#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine.h"

namespace rozized {

/// How one sound is played. The asset is named after its AudioClipName; unless content says otherwise, it plays the
/// clip of the same name in that name's group.
class AudioClipSO : public engine::Asset {
public:
    static void Describe(engine::Type<AudioClipSO>& type);

    /// One of the clips, at random.
    engine::AudioClip* GetAudioClip() const;

    AudioClipName audioClipName = AudioClipName::None;
    float volume = 1;
    /// Each play takes a pitch from x to y.
    engine::Vec2 pitch{1, 1};
    MixerGroup mixerGroup = MixerGroup::Master;

private:
    void OnLoad() override;
    void OnValidate(engine::Problems& problems) override;

    std::vector<engine::Ref<engine::AudioClip>> audioClips;
};

}  // namespace rozized
