/*
 * Drives a sway shader through the sprite's own material. A map turn adds to the sway amount,
 * picks the direction and restarts the phase; each update then lets the amount fade while the
 * phase runs on. Enabling writes direction and shape and subscribes to the map, and disabling
 * unsubscribes and zeroes them along with the amount.
 */
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "shell/map/map_rotation_controller.h"

namespace rozized {

/// Lets a building wobble when the world turns under it.
class BuildingSwayController : public engine::Component {
public:
    static void Describe(engine::Type<BuildingSwayController>& type) {
        type.Field("spriteRenderer", &BuildingSwayController::spriteRenderer).Required().Wire(engine::Wiring::Self);
        type.Field("baseSwayDirection", &BuildingSwayController::baseSwayDirection);
        type.Field("swayIntensityMultiplier", &BuildingSwayController::swayIntensityMultiplier);
        type.Field("swayRate", &BuildingSwayController::swayRate);
        type.Field("swayStartY", &BuildingSwayController::swayStartY);
        type.Field("spriteHeight", &BuildingSwayController::spriteHeight);
        type.Field("maxSwayAmount", &BuildingSwayController::maxSwayAmount);
        type.Field("swayDecayRate", &BuildingSwayController::swayDecayRate);
    }

private:
    void OnEnable() override {
        SetDirection(1);
        SetShape(1);
        // Disabling zeroes the amount in the material but not in the field, so a wobble that was
        // cut short resumes at its last strength, from phase 0.
        SetSway(currentSwayAmount, 0);
        MapRotationController* map = MapRotationController::Instance();
        if (!map) return engine::LogError("MapRotationController Instance is null", this);
        map->OnMapRotated.Add(this, &BuildingSwayController::OnMapRotated);
    }

    void OnDisable() override {
        if (MapRotationController* map = MapRotationController::Instance()) map->OnMapRotated.RemoveAll(this);
        SetDirection(0);
        SetShape(0);
        OwnMaterial().SetFloat("_SwayAmount", 0);
    }

    void OnUpdate() override {
        const float delta = engine::Time::Delta();
        // The fade is linear and stops at zero: with the default rate of 2, an amount of 0.5 is
        // gone after 0.25 seconds.
        SetSway(std::max(currentSwayAmount - swayDecayRate * delta, 0.0f), swayPhase + delta * swayRate);
    }

    void OnMapRotated(float turn) {
        // The base direction belongs to an anticlockwise turn, so a positive turn flips it.
        SetDirection(turn > 0 ? -1 : 1);
        // Turns add up until the cap. With the defaults, an amount of 0.2 and a turn of -0.4 would
        // make 0.6 and is held at 0.5.
        SetSway(engine::Clamp(currentSwayAmount + std::abs(turn) * swayIntensityMultiplier, 0, maxSwayAmount), 0);
    }

    engine::Material& OwnMaterial() const { return spriteRenderer->OwnMaterial(); }

    // Only the heading of baseSwayDirection counts, not its length: {3, 0, 0} with sign -1 gives
    // {-1, 0, 0}. A sign of 0 clears the vector.
    void SetDirection(float sign) const {
        OwnMaterial().SetVector("_SwayDirection", {engine::Normalized(baseSwayDirection) * sign, 0, 0});
    }

    // A factor of 1 writes the fields as they are and 0 clears them. It runs only on enabling and
    // disabling, so a field changed in between reaches these properties at the next enabling.
    void SetShape(float factor) const {
        OwnMaterial().SetFloat("_SwayRate", swayRate * factor);
        OwnMaterial().SetFloat("_SwayStartY", swayStartY * factor);
        OwnMaterial().SetFloat("_SpriteHeight", spriteHeight * factor);
        OwnMaterial().SetFloat("_MaxSwayAmount", maxSwayAmount * factor);
    }

    // Sets field and material together, so that the next fade step starts from what is drawn.
    void SetSway(float amount, float phase) {
        OwnMaterial().SetFloat("_SwayAmount", currentSwayAmount = amount);
        OwnMaterial().SetFloat("_SwayPhase", swayPhase = phase);
    }

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// For an anticlockwise turn.
    engine::Vec3 baseSwayDirection{1, 0, 0};
    float swayIntensityMultiplier = 1;
    float swayRate = 1;
    float swayStartY = 0;
    float spriteHeight = 1;
    float maxSwayAmount = 0.5f;
    float swayDecayRate = 2;

    float currentSwayAmount = 0;
    float swayPhase = 0;
};
ENGINE_REGISTER(BuildingSwayController);

}  // namespace rozized
