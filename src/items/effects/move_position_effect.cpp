/*
 * Steps an object through a ring of markers, one for each accepted tap. OnStart finds the marker
 * the object stands on, and MoveOn advances the index, starts the tween and swaps the sound. The
 * index changes as soon as a move begins, so it names the marker being headed for, not the one
 * reached.
 */
#include "foundation/sound/sound_manager.h"
#include "items/model/click_handler.h"

namespace rozized {

/// Each tap sends an object on to the next of its markers, with that marker's sound.
class MovePositionEffect : public engine::Component {
public:
    static void Describe(engine::Type<MovePositionEffect>& type) {
        type.Field("clickHandler", &MovePositionEffect::clickHandler).Wire(engine::Wiring::Children).Required();
        type.Field("objectToMove", &MovePositionEffect::objectToMove).Required();
        type.Field("movePositions", &MovePositionEffect::movePositions);
        type.Field("moveDuration", &MovePositionEffect::moveDuration);
        type.Field("audioClips", &MovePositionEffect::audioClips);
        type.Field("animating", &MovePositionEffect::animating);
    }

private:
    void OnValidate(engine::Problems& problems) override {
        if (movePositions.empty()) problems.Report("MovePositionEffect needs at least one marker");
    }

    void OnStart() override {
        clickHandler->OnClick.Add(this, &MovePositionEffect::MoveOn);
        // An object whose place is saved may start at any of the markers.
        for (std::size_t index = 0; index < movePositions.size(); ++index) {
            // The first marker within 0.01 wins. When none is that near the index stays 0, and the
            // first tap goes to marker 1 if there is one.
            if (glm::distance(movePositions[index]->Position(), objectToMove->Position()) < 0.01f) {
                currentPositionIndex = index;
                break;
            }
        }
    }

    void MoveOn() {
        // The test for an empty list also protects the remainder below from a division by zero.
        if (movePositions.empty() || (animating && move.IsRunning())) return;
        // Wraps round: with three markers, index 2 is followed by 0.
        currentPositionIndex = (currentPositionIndex + 1) % movePositions.size();
        // Without animating, a tap in mid-move drops that move and heads for the marker after it.
        move.Cancel();
        move = engine::Tween::Move(*objectToMove, movePositions[currentPositionIndex]->Position(), moveDuration)
                   .SetEase(engine::Ease::InOutQuad);
        SoundManager::StopSound(audioSourceId);
        // The list of sounds may be shorter than the list of markers; a marker beyond its end is
        // reached in silence, as the last sound has been stopped above.
        if (currentPositionIndex < audioClips.size())
            audioSourceId = SoundManager::PlaySoundSpatial(audioClips[currentPositionIndex], GetEntity()).Id();
    }

    engine::Ref<ClickHandler> clickHandler;
    engine::Ref<engine::Entity> objectToMove;
    std::vector<engine::Ref<engine::Entity>> movePositions;
    float moveDuration = 1;
    std::vector<AudioClipName> audioClips;
    /// Taps are ignored while a move runs.
    bool animating = false;
    std::size_t currentPositionIndex = 0;
    engine::Tween move;
    std::string audioSourceId;
};

ENGINE_REGISTER(MovePositionEffect);

}  // namespace rozized
