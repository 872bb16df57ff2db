#pragma once

#include "platform/engine.h"

namespace rozized {

class AnimationsController;
class ClickActionStateChanger;
class ItemBase;
class ItemsContainer;

/// A record player: plays the soundtrack of the disc on it in place of the location's music.
class MusicDiscPlayerController : public engine::Component {
public:
    static void Describe(engine::Type<MusicDiscPlayerController>& type);

    /// Another disc has started: this one goes quiet.
    void TurnOffMusicDiscPlayer();
    bool IsPlaying() const;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged(int state, bool playerClicked);
    void OnDiscPlaced(ItemBase& disc, bool onSceneStart);
    void OnDiscRemoved(ItemBase& disc);
    /// At once: in its loop, without the start, as a state that is shown again.
    void StartPlaying(bool atOnce = false);
    void StopPlaying(ItemBase* disc = nullptr);

    engine::Ref<ItemBase> selfItem;
    engine::Ref<AnimationsController> animController;
    engine::Ref<ItemsContainer> container;
    engine::Ref<ClickActionStateChanger> stateChanger;
    std::string playStartAnim = "play_start", playLoopAnim = "play_loop", playStopAnim = "play_stop";
    bool started = false;
};

}  // namespace rozized
