/*
 * Runs a memory game on piano keys whose solution unblocks a wall safe. A click on the controller
 * starts the first level; BeginLevel lengthens the row and ShowSequence plays it, after which each
 * key tap goes through OnKeyClicked to KeyPress. That routine waits for more taps, begins the next
 * level, or ends in Fail or Solve. The steps are routines that overlap in time, so the flags
 * gameInProgress, isPlayingSequence and waitingForSequence decide which taps count. Only the
 * completion is saved, not a game under way.
 */
#include "actions/tap/click_action_state_changer.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/logging/log.h"
#include "foundation/sound/sound_manager.h"
#include "items/model/click_action_base.h"
#include "items/model/click_handler.h"
#include "platform/render/sprite_renderer.h"
#include "save/components/savable_component.h"

namespace rozized {

using engine::Ref;

/// A piano key of the memory game.
class SimonSaysKeyClick : public ClickActionBase {
public:
    static void Describe(engine::Type<SimonSaysKeyClick>& type) {
        type.Field("keyIndex", &SimonSaysKeyClick::keyIndex);
    }

    int KeyIndex() const { return keyIndex; }
    // The key only announces its index; whether the tap counts is decided by the controller.
    void ExecuteClickAction() override { OnKeyClicked.Raise(keyIndex); }
    void CancelClickAction() override {}

    engine::Event<int> OnKeyClicked;

private:
    // Must match the key's position in the controller's simonSaysKeys, since the controller uses
    // it as an index into that list.
    int keyIndex = 0;
};

/// The piano's memory game: it plays a row of keys, the player plays it back, and each round adds a key. Seven
/// rounds open the wall safe.
class SimonSaysController : public ClickActionBase, public ISavableComponent {
public:
    static constexpr float PROGRESS_BAR_NOTCH_X_SIZE = 1.0f;
    static constexpr float FLASH_ON_DURATION = 1.0f;
    static constexpr float FLASH_OFF_DURATION = 0.5f;
    static constexpr float SHORT_BUFFER_AFTER_SEQUENCE = 0.2f;
    static constexpr float CLICK_FLASH_TIME_ON = 0.5f;
    static constexpr float CLICK_FLASH_TIME_OFF = 0.2f;
    static constexpr float CELEBRATION_KEY_FLASH_DURATION = 0.2f;
    static constexpr float CELEBRATION_PRE_DELAY = 0.5f;
    // The level cap for games played after the puzzle was solved once, in place of the first cap
    // of 7.
    static constexpr int EXTENDED_MAX_LEVEL = 1000;
    static constexpr int FAIL_FLASH_COUNT = 3;
    static constexpr float FAIL_FLASH_ON_DURATION = 0.5f;
    static constexpr float FAIL_FLASH_OFF_DURATION = 0.25f;

    struct SimonSaysKeyData {
        static void Describe(engine::Type<SimonSaysKeyData>& type) {
            type.Field("KeyRenderer", &SimonSaysKeyData::KeyRenderer).Required();
            type.Field("KeyClick", &SimonSaysKeyData::KeyClick).Required();
            type.Field("AudioClipName", &SimonSaysKeyData::AudioClipName);
        }
        Ref<engine::SpriteRenderer> KeyRenderer;
        Ref<SimonSaysKeyClick> KeyClick;
        AudioClipName AudioClipName = AudioClipName::None;
    };
    struct SimonSaysSaveData {
        static void Describe(engine::Type<SimonSaysSaveData>& type) {
            // This string is the name under which the flag is described for saving; with another
            // name, existing saves would no longer match the field.
            type.Field("<Completed>k__BackingField", &SimonSaysSaveData::Completed);
        }
        bool Completed = false;
    };

    static void Describe(engine::Type<SimonSaysController>& type) {
        using Self = SimonSaysController;
        type.Field("progressBarSpriteRenderer", &Self::progressBarSpriteRenderer).Required();
        type.Field("startButtonSpriteRenderer", &Self::startButtonSpriteRenderer).Required();
        type.Field("completeRenderer", &Self::completeRenderer);
        type.Field("simonSaysKeys", &Self::simonSaysKeys).Required();
        type.Field("wallSafeClickHandler", &Self::wallSafeClickHandler);
        type.Field("wallSafeStateChanger", &Self::wallSafeStateChanger);
        type.Field("bgKeysRenderer", &Self::bgKeysRenderer).Required();
        type.Field("regularKeyColor", &Self::regularKeyColor);
        type.Field("nonClickedKeyColor", &Self::nonClickedKeyColor);
        type.Field("failAudio", &Self::failAudio);
        type.Field("startAudio", &Self::startAudio);
        type.Field("debug", &Self::debug);
        type.Method("IsCompleted", &Self::IsCompleted);
        type.Method("CurrentLevel", &Self::CurrentLevel);
        type.Method("IsPlayingSequence", &Self::IsPlayingSequence);
        type.Method("InGame", &Self::InGame);
        type.Method("NextKey", &Self::NextKey);
    }

    bool IsCompleted() const { return completed; }
    int CurrentLevel() const { return currentLevel; }
    bool IsPlayingSequence() const { return isPlayingSequence; }
    bool InGame() const { return gameInProgress; }
    const std::vector<int>& Sequence() const { return sequence; }
    /// The name of the key that the next tap of the round must be; empty while none is awaited.
    std::string NextKey() const {
        // Empty during playback and also between rounds, when playerIndex has reached the end of
        // the row.
        if (!gameInProgress || isPlayingSequence || playerIndex >= static_cast<int>(sequence.size())) return "";
        return simonSaysKeys[sequence[playerIndex]].KeyClick->GetEntity().Name();
    }

    void CancelClickAction() override {}
    void ExecuteClickAction() override {
        // Fail and Celebrate also set isPlayingSequence, so a click during their flashes does not
        // start a game.
        if (gameInProgress || isPlayingSequence) return;
        if (completed) maxLevel = EXTENDED_MAX_LEVEL;
        SoundManager::PlaySoundSpatial(startAudio, Position());
        startButtonSpriteRenderer->SetEnabled(false);
        gameInProgress = true;
        currentLevel = 1;
        sequence.clear();
        HighlightsOff();
        Start(BeginLevel());
    }

    void LoadComponentDataFromJSON(const std::string& json) override {
        const auto record = ReadSavedState<SimonSaysSaveData>(json);
        // Leaves loaded false, so a later OnStart still sets up the empty bar and the blocked
        // safe.
        if (!record) return Log::Error("Load data failed", this);
        completed = record->Completed;
        if (completed) {
            // A puzzle solved in the save does not celebrate again when it is replayed.
            didPlayCelebration = true;
            maxLevel = EXTENDED_MAX_LEVEL;
            startButtonSpriteRenderer->SetEnabled(true);
            SetupSafe(true);
            // Because completed is already set, this also switches on completeRenderer where there
            // is one; the bar is scaled to 10 notches.
            HighlightProgress(10);
        } else {
            HighlightProgress(0);
            SetupSafe(false);
        }
        isModified = false;
        // Tells OnStart that the bar and safe already show the saved state and must not be reset.
        loaded = true;
    }
    std::string GetComponentDataJSON() override { return engine::ToJson(SimonSaysSaveData{completed}); }
    ComponentState IsModified() override { return isModified ? ComponentState::Modified : ComponentState::Unmodified; }

private:
    void OnStart() override {
        HighlightsOff();
        for (const SimonSaysKeyData& key : simonSaysKeys)
            key.KeyClick->OnKeyClicked.Add(this, &SimonSaysController::OnKeyClicked);
        if (loaded) return;
        HighlightProgress(0);
        SetupSafe(false);
    }

    // Lights the key, plays its sound and tints the background. Neither is undone here: callers
    // turn the key off with ResetKey and restore the background themselves.
    void Flash(int k) {
        const SimonSaysKeyData& key = simonSaysKeys[k];
        SoundManager::PlaySoundSpatial(key.AudioClipName, Position());
        key.KeyRenderer->SetEnabled(true);
        bgKeysRenderer->SetColor(nonClickedKeyColor);
    }
    void ResetKey(int k) { simonSaysKeys[k].KeyRenderer->SetEnabled(false); }
    void HighlightsOff() {
        for (const SimonSaysKeyData& key : simonSaysKeys) key.KeyRenderer->SetEnabled(false);
    }
    void HighlightsOn() {
        for (const SimonSaysKeyData& key : simonSaysKeys) key.KeyRenderer->SetEnabled(true);
    }

    // Sets the bar to one notch a level, so level 3 gives an x scale of 3. Once the puzzle is
    // completed and completeRenderer is on, the call returns early and the bar keeps its length
    // during replays. Without a completeRenderer the bar goes on following the level.
    void HighlightProgress(int level) {
        if (completed && completeRenderer) {
            if (completeRenderer->IsEnabled()) return;
            completeRenderer->SetEnabled(true);
        }
        engine::Entity& bar = progressBarSpriteRenderer->GetEntity();
        const engine::Vec3 scale = bar.LocalScale();
        bar.SetLocalScale({static_cast<float>(level) * PROGRESS_BAR_NOTCH_X_SIZE, scale.y, scale.z});
    }

    void SetupSafe(bool enabled) {
        if (!wallSafeClickHandler) return Log::Error("Wall safe click handler is null", this);
        // The handler takes a block flag, so the meaning is turned round: enabled means not
        // blocked.
        wallSafeClickHandler->SetBlockClick(!enabled);
    }

    engine::Routine BeginLevel() {
        clicksMadeThisRound = 0;
        // Taps made during the short pause below are dropped, as the new row has not been shown.
        waitingForSequence = true;
        co_await engine::Seconds(SHORT_BUFFER_AFTER_SEQUENCE);
        HighlightsOff();
        playerIndex = 0;
        // In debug mode each level appends key 0, so the third row is 0, 0, 0. Otherwise one
        // random key is added and the earlier ones stay: at level 3 a row of 2, 0 may become 2, 0,
        // 4. Either way the row is as long as currentLevel.
        if (debug) {
            sequence.push_back(0);
        } else if (static_cast<int>(sequence.size()) < currentLevel) {
            sequence.push_back(engine::Random::Range(0, static_cast<int>(simonSaysKeys.size())));
        }
        waitingForSequence = false;
        // Flashes of keys tapped before the game began end here, with whatever else the piano still runs; this
        // routine itself ends on its own, as it waits no more.
        StopAllRoutines();
        // The flashes just stopped can no longer remove their own entries, so the list is emptied
        // for them. ShowSequence is started only afterwards, or it would be stopped as well.
        keyFlashingIndexList.clear();
        Start(ShowSequence());
    }

    // Blocks taps while it plays the row, 1.5 s a key: three keys take 4.5 s. Clearing
    // isPlayingSequence at the end hands the turn to the player.
    engine::Routine ShowSequence() {
        isPlayingSequence = true;
        HighlightProgress(currentLevel);
        // Loops over a copy, because the routine pauses inside the loop and the member must be
        // free to change meanwhile.
        for (const int k : std::vector(sequence)) {
            Flash(k);
            co_await engine::Seconds(FLASH_ON_DURATION);
            ResetKey(k);
            co_await engine::Seconds(FLASH_OFF_DURATION);
        }
        bgKeysRenderer->SetColor(regularKeyColor);
        isPlayingSequence = false;
    }

    void OnKeyClicked(int k) {
        if (isPlayingSequence || k < 0 || k >= static_cast<int>(simonSaysKeys.size())) return;
        // Outside a game the piano can be played freely: the key sounds and flashes, and nothing
        // is judged.
        if (!gameInProgress) {
            keyFlashingIndexList.push_back(k);
            Start(TapFlash(k));
            return;
        }
        // Between rounds the next row is not shown yet: a tap then would count against a round that is gone.
        if (waitingForSequence) return;
        Start(KeyPress(k));
    }

    engine::Routine TapFlash(int k) { co_await TapFlashAwaitable(k); }

    // Judges the tap before its first wait, so quick taps are matched in the order they come even
    // while earlier keys still flash. What follows from the result happens after the flash.
    engine::Routine KeyPress(int k) {
        // A round accepts as many taps as its row has keys; in round 2 a third tap is dropped
        // without a flash. One wrong tap therefore leaves too few to finish the round.
        if (++clicksMadeThisRound > currentLevel) co_return;
        // Past the end of the row -1 is expected, which no key index equals. With the row 2, 0, 4
        // and playerIndex 1, a tap on 0 is correct and moves the index to 2; a tap on 4 then makes
        // it 3 and ends the round.
        const int expected = playerIndex < static_cast<int>(sequence.size()) ? sequence[playerIndex] : -1;
        const bool correct = k == expected;
        if (correct) ++playerIndex;
        const bool roundDone = correct && playerIndex >= static_cast<int>(sequence.size());
        // A finished round shows its next row after this key's flash; no later tap may count against it.
        if (roundDone) waitingForSequence = true;
        keyFlashingIndexList.push_back(k);
        co_await TapFlashAwaitable(k);
        if (!correct) {
            // Cleared before Fail, which sets isPlayingSequence in turn, so taps during the fail
            // flashes are ignored.
            gameInProgress = false;
            waitingForSequence = false;
            co_await Fail();
            isModified = true;
            co_return;
        }
        if (!roundDone) {
            isModified = true;
            co_return;
        }
        // With the first cap of 7, rounds 1 to 6 lead to another level and round 7 falls through
        // to Solve.
        if (currentLevel < maxLevel) {
            ++currentLevel;
            Start(BeginLevel());
            co_return;
        }
        waitingForSequence = false;
        Solve();
    }

    // Takes 0.7 s: the key is lit for 0.5 s, then 0.2 s pass before the background is considered.
    // Callers put k into keyFlashingIndexList beforehand.
    engine::Routine TapFlashAwaitable(int k) {
        Flash(k);
        co_await engine::Seconds(CLICK_FLASH_TIME_ON);
        ResetKey(k);
        co_await engine::Seconds(CLICK_FLASH_TIME_OFF);
        // Only the latest tap restores the background. With 2 and then 5 flashing, the end of 2
        // leaves the tint because 5 is last in the list; the end of 5 removes it.
        if (!keyFlashingIndexList.empty() && keyFlashingIndexList.back() == k)
            bgKeysRenderer->SetColor(regularKeyColor);
        if (const auto it = std::ranges::find(keyFlashingIndexList, k); it != keyFlashingIndexList.end())
            keyFlashingIndexList.erase(it);
    }

    void Solve() {
        // Set before HighlightProgress below, which shows completeRenderer only for a completed
        // puzzle.
        completed = true;
        gameInProgress = false;
        SetupSafe(true);
        ZentBeaconWrapper::SendOnceEvent({SubCategories::SECRETS, "arts_class_solved_piano_puzzle"});
        if (!wallSafeStateChanger) {
            engine::LogWarning("No wall safe state changer", this);
        } else if (wallSafeStateChanger->CurrentState() == 0) {
            wallSafeStateChanger->SetClickState(1, false);
        }
        HighlightProgress(playerIndex);
        // After the first celebration the start button returns at once; the first time, Celebrate
        // brings it back when its flashes end.
        if (didPlayCelebration) {
            HighlightsOff();
            startButtonSpriteRenderer->SetEnabled(true);
        } else {
            Start(Celebrate());
        }
        isModified = true;
    }

    // Borrows isPlayingSequence to shut out taps and new starts for the three flashes, 3 x (0.5 +
    // 0.25) = 2.25 s. Only then are the row, level and bar reset and the start button shown.
    engine::Routine Fail() {
        isPlayingSequence = true;
        bgKeysRenderer->SetColor(nonClickedKeyColor);
        SoundManager::PlaySoundSpatial(failAudio, Position());
        for (int i = 0; i < FAIL_FLASH_COUNT; ++i) {
            HighlightsOn();
            co_await engine::Seconds(FAIL_FLASH_ON_DURATION);
            HighlightsOff();
            co_await engine::Seconds(FAIL_FLASH_OFF_DURATION);
        }
        bgKeysRenderer->SetColor(regularKeyColor);
        startButtonSpriteRenderer->SetEnabled(true);
        currentLevel = 0;
        sequence.clear();
        HighlightProgress(0);
        HighlightsOff();
        isPlayingSequence = false;
    }

    // Runs over all keys twice, 0.2 s each after a 0.5 s pause, so five keys would take 2.5 s.
    // Taps and new starts stay blocked throughout.
    engine::Routine Celebrate() {
        isPlayingSequence = true;
        co_await engine::Seconds(CELEBRATION_PRE_DELAY);
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 0; k < static_cast<int>(simonSaysKeys.size()); ++k) {
                Flash(k);
                co_await engine::Seconds(CELEBRATION_KEY_FLASH_DURATION);
                ResetKey(k);
            }
        }
        startButtonSpriteRenderer->SetEnabled(true);
        HighlightsOff();
        isPlayingSequence = false;
        // Set only when the flashes are through; Solve reads it to skip them next time.
        didPlayCelebration = true;
    }

    Ref<engine::SpriteRenderer> progressBarSpriteRenderer, startButtonSpriteRenderer, completeRenderer;
    std::vector<SimonSaysKeyData> simonSaysKeys;
    Ref<ClickHandler> wallSafeClickHandler;
    Ref<ClickActionStateChanger> wallSafeStateChanger;
    Ref<engine::SpriteRenderer> bgKeysRenderer;
    engine::Color regularKeyColor{1, 1, 1, 1};
    engine::Color nonClickedKeyColor{0.85f, 0.85f, 0.9f, 1};
    AudioClipName failAudio = AudioClipName::SFX_Error, startAudio = AudioClipName::SFX_ButtonClickOn;
    bool debug = false;

    // The row to repeat, and the keys now flashing from taps, oldest first; a key tapped twice
    // appears twice.
    std::vector<int> sequence, keyFlashingIndexList;
    // playerIndex counts the correct taps of the round and clicksMadeThisRound all that were
    // judged or dropped as surplus; BeginLevel resets both.
    int maxLevel = 7, currentLevel = 0, playerIndex = 0, clicksMadeThisRound = 0;
    bool gameInProgress = false, isPlayingSequence = false, isModified = false, completed = false;
    // waitingForSequence covers the gap from the last correct tap of a round until the next row
    // starts, when isPlayingSequence takes over.
    bool didPlayCelebration = false, loaded = false, waitingForSequence = false;
};

ENGINE_REGISTER(SimonSaysKeyClick);
ENGINE_REGISTER(SimonSaysController);

}  // namespace rozized
