#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "platform/engine.h"

namespace rozized {

class ClickActionStateChanger;

/// A looping alarm sound over a paused soundtrack. Starting it twice plays one sound.
class AlarmLoop {
public:
    void Start(AudioClipName clip, engine::Entity& blocker);
    void Stop(engine::Entity& blocker);
    bool IsPlaying() const { return !audioSourceId.empty(); }

    /// Raised as an alarm starts and stops ringing, with the object that rings: the music waits meanwhile.
    static inline engine::Event<engine::Entity&, bool> OnRinging;

private:
    std::string audioSourceId;
};

/// The state changer that an alarm listens to, with the start rule shared by the alarms: keep the state (as if the
/// player had set it again) when the player came from a neighbouring room, else switch off.
class AlarmBase : public engine::Component {
public:
    bool IsRinging() const { return loop.IsPlaying(); }

protected:
    void Listen(ClickActionStateChanger& changer);
    static void ApplyStartRule(ClickActionStateChanger& changer, bool keep);
    /// Starts or stops the looping alarm sound.
    void Ring(bool on);
    void OnDisable() override { loop.Stop(GetEntity()); }
    virtual void OnStateChanged(int state, bool playerClicked) = 0;

    AudioClipName alarmAudioClipName = AudioClipName::SFX_SecurityAlarm;
    AlarmLoop loop;
};

/// The school's fire alarm. Walking between the school's rooms keeps it ringing.
class SchoolAlarmController : public AlarmBase {
public:
    static void Describe(engine::Type<SchoolAlarmController>& type);

    /// Every school speaker and sprinkler of the loaded scene hears this; its argument is the alarm's state.
    static inline engine::Event<int> OnAlarmStateChanged;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStateChanged(int state, bool playerClicked) override;

    engine::Ref<ClickActionStateChanger> clickActionStateChanger;
    engine::Ref<engine::Entity> onButton, offButton;
    /// Coming from one of these, the alarm goes on ringing.
    std::vector<std::string> blockResetForScene;
};

}  // namespace rozized
