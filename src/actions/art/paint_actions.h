#pragma once

#include "items/model/delayed_action.h"
#include "save/components/savable_component.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

/// A painted colour as saved records hold it.
struct SpriteColorSaveData {
    static void Describe(engine::Type<SpriteColorSaveData>& type) {
        type.Field("r", &SpriteColorSaveData::r);
        type.Field("g", &SpriteColorSaveData::g);
        type.Field("b", &SpriteColorSaveData::b);
        type.Field("a", &SpriteColorSaveData::a);
    }
    static SpriteColorSaveData From(engine::Color color) { return {color.r, color.g, color.b, color.a}; }
    engine::Color ToColor() const { return {r, g, b, a}; }

    float r = 0, g = 0, b = 0, a = 0;
};

/// A pot of paint.
class ActionPaintBrushColorProvide : public PassiveAction {
public:
    static void Describe(engine::Type<ActionPaintBrushColorProvide>& type);

    engine::Color GetColor() const { return color; }

private:
    engine::Color color = engine::Color::White();
};

/// The painting end of a brush.
class ActionPaintColorProvide : public ActionBase {
public:
    static void Describe(engine::Type<ActionPaintColorProvide>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase&) override {}

    /// Clear while the brush is clean.
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color value) { color = value; }

private:
    engine::Color color = engine::Color::Clear();
};

/// The dipping end of a brush: held in a pot, it takes that paint.
class ActionPaintBrushColorReceive : public DelayedAction {
public:
    static constexpr float RECEIVE_AFTER = 0.45f;

    ActionPaintBrushColorReceive() : DelayedAction(RECEIVE_AFTER) {}

    static void Describe(engine::Type<ActionPaintBrushColorReceive>& type);

    bool CanInteractWith(ItemBase& item) override;
    void SetupItem(engine::Color color);

    engine::Event<engine::Color> OnColorReceived;

protected:
    void OnWire() override;
    void OnStart() override;
    void PerformWith(ItemBase& pot) override;

private:
    engine::Ref<engine::SpriteRenderer> paintbrushColorSprite;
    engine::Ref<ActionPaintColorProvide> actionPaintColorProvide;
};

/// Something whose picture takes the colour of a brush. The brush starts it.
class ActionPaintColorReceive : public PassiveAction, public ISavableComponent {
public:
    static void Describe(engine::Type<ActionPaintColorReceive>& type);

    void StartAction(ItemBase& brush) override;

    std::string GetComponentDataJSON() override;
    void LoadComponentDataFromJSON(const std::string& json) override;
    ComponentState IsModified() override;

protected:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

private:
    bool isModified = false;
};

/// Something that shows a second, painted picture once any brush has touched it, even a clean one.
class ActionPaintSpriteSwapReceive : public ActionPaintColorReceive {
public:
    static void Describe(engine::Type<ActionPaintSpriteSwapReceive>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase&) override { SetPainted(true); }

    std::string GetComponentDataJSON() override;
    void LoadComponentDataFromJSON(const std::string& json) override;
    ComponentState IsModified() override;

private:
    void SetPainted(bool painted);

    engine::Ref<engine::SpriteRenderer> spriteOn;
    bool isPainted = false;
};

}  // namespace rozized
