/*
 * Moves a colour from a pot to a brush and from the brush to an item, and saves the result. After
 * the dipping delay PerformWith reads the pot's colour, and SetupItem puts it both on the brush's
 * sprite and in its ActionPaintColorProvide. When the dragged brush meets an item, the provider
 * passes its own item to the receiver, which reads the colour back from it.
 * ActionPaintColorReceive keeps the colour in its sprite renderer, while
 * ActionPaintSpriteSwapReceive ignores it and remembers just whether it was touched.
 */
#include "actions/art/paint_actions.h"

#include "items/effects/effects_manager.h"
#include "items/model/item_wiring.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionPaintBrushColorProvide);
ENGINE_REGISTER(ActionPaintColorProvide);
ENGINE_REGISTER(ActionPaintBrushColorReceive);
ENGINE_REGISTER(ActionPaintColorReceive);
ENGINE_REGISTER(ActionPaintSpriteSwapReceive);

namespace {

struct PaintedSpriteSwapData {
    static void Describe(Type<PaintedSpriteSwapData>& type) {
        type.Field("isPainted", &PaintedSpriteSwapData::isPainted);
    }

    bool isPainted = false;
};

// Compares the squared distance over all four channels, so colours match when they are less than
// 0.00001 apart. A difference of 1/255 in one channel gives about 0.000015, far above the limit,
// and counts as another paint. Alpha counts too, so opaque and transparent black differ.
bool IsSamePaint(Color first, Color second) {
    const Color gap = first - second;
    return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < 1e-10f;
}

}  // namespace

void ActionPaintBrushColorProvide::Describe(Type<ActionPaintBrushColorProvide>& type) {
    type.Base<ActionBase>();
    type.Field("color", &ActionPaintBrushColorProvide::color);
}

void ActionPaintColorProvide::Describe(Type<ActionPaintColorProvide>& type) {
    type.Base<ActionBase>();
    type.Field("Color", &ActionPaintColorProvide::color);
}

bool ActionPaintColorProvide::CanInteractWith(ItemBase& item) {
    return selfItem->IsDragging() && item.HasActionOfType<ActionPaintColorReceive>() &&
           !IsSamePaint(color, Color::Clear());
}

void ActionPaintColorProvide::StartAction(ItemBase& item) {
    if (auto* receiver = item.GetActionOfType<ActionPaintColorReceive>()) receiver->StartAction(SelfItem());
}

void ActionPaintBrushColorReceive::Describe(Type<ActionPaintBrushColorReceive>& type) {
    using Self = ActionPaintBrushColorReceive;
    type.Base<ActionBase>();
    type.Field("paintbrushColorSprite", &Self::paintbrushColorSprite).Required();
    type.Field("actionPaintColorProvide", &Self::actionPaintColorProvide).Required();
}

void ActionPaintBrushColorReceive::OnWire() { WireFromItem(*this, actionPaintColorProvide); }

void ActionPaintBrushColorReceive::OnStart() { paintbrushColorSprite->SetColor(Color::Clear()); }

// The sprite's colour stands for the paint on the brush. OnStart clears it, so a new brush takes
// any pot whose paint is not clear, and another dip in the same paint is refused.
bool ActionPaintBrushColorReceive::CanInteractWith(ItemBase& item) {
    const auto* pot = item.GetActionOfType<ActionPaintBrushColorProvide>();
    return pot && !IsSamePaint(pot->GetColor(), paintbrushColorSprite->GetColor());
}

void ActionPaintBrushColorReceive::PerformWith(ItemBase& pot) {
    // The pot's action is used without a null check, so only items that CanInteractWith accepts
    // may get here.
    SetupItem(pot.GetActionOfType<ActionPaintBrushColorProvide>()->GetColor());
    EffectsManager::SpawnItemChangeParticles(SelfItem());
}

void ActionPaintBrushColorReceive::SetupItem(Color color) {
    paintbrushColorSprite->SetColor(color);
    // Listeners run before the provider has the new colour, so they must use the colour they are
    // passed and not the provider's GetColor.
    OnColorReceived.Raise(color);
    actionPaintColorProvide->SetColor(color);
}

void ActionPaintColorReceive::Describe(Type<ActionPaintColorReceive>& type) {
    type.Base<ActionBase>();
    type.Field("spriteRenderer", &ActionPaintColorReceive::spriteRenderer).Required();
}

void ActionPaintColorReceive::StartAction(ItemBase& brush) {
    const auto* paint = brush.GetActionOfType<ActionPaintColorProvide>();
    if (!paint) return;
    spriteRenderer->SetColor(paint->GetColor());
    isModified = true;
}

std::string ActionPaintColorReceive::GetComponentDataJSON() {
    const Color color = spriteRenderer->GetColor();
    return ToJson(SpriteColorSaveData{color.r, color.g, color.b, color.a});
}

void ActionPaintColorReceive::LoadComponentDataFromJSON(const std::string& json) {
    const auto data = ReadSavedState<SpriteColorSaveData>(json);
    // A record that cannot be read leaves the present colour and the modified flag as they were.
    if (!data) {
        LogError("ActionPaintColorReceive - failed to parse JSON: " + json, this);
        return;
    }
    spriteRenderer->SetColor({data->r, data->g, data->b, data->a});
    isModified = false;
}

ComponentState ActionPaintColorReceive::IsModified() {
    return isModified ? ComponentState::Modified : ComponentState::Unmodified;
}

void ActionPaintSpriteSwapReceive::Describe(Type<ActionPaintSpriteSwapReceive>& type) {
    type.Base<ActionPaintColorReceive>();
    type.Field("spriteOn", &ActionPaintSpriteSwapReceive::spriteOn).Required();
}

bool ActionPaintSpriteSwapReceive::CanInteractWith(ItemBase& item) {
    return item.HasActionOfType<ActionPaintColorProvide>();
}

// Keeps the flag and the two renderers in step, so that exactly one picture is enabled. Painting
// and loading both go through here.
void ActionPaintSpriteSwapReceive::SetPainted(bool painted) {
    isPainted = painted;
    spriteRenderer->SetEnabled(!painted);
    spriteOn->SetEnabled(painted);
}

std::string ActionPaintSpriteSwapReceive::GetComponentDataJSON() { return ToJson(PaintedSpriteSwapData{isPainted}); }

void ActionPaintSpriteSwapReceive::LoadComponentDataFromJSON(const std::string& json) {
    if (const auto data = ReadSavedState<PaintedSpriteSwapData>(json)) SetPainted(data->isPainted);
}

// Derived from the flag itself, so an item that was loaded as painted still counts as modified.
ComponentState ActionPaintSpriteSwapReceive::IsModified() {
    return isPainted ? ComponentState::Modified : ComponentState::Unmodified;
}

}  // namespace rozized
