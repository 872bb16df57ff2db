/*
 * Colours the parts of a decor piece from a palette, records the palette's id, and lays temporary
 * effect materials over the result. ChangeColor gives the renderers fresh copies and keeps them in
 * originalMaterials, the state that the reset methods return to. Highlighting works on a second
 * set in effectMaterials, built on first use, which SwitchToEffectMaterials shows and the pulse
 * animates. Renderers get raw pointers, so these two maps are what keeps the materials alive. A
 * loaded record comes through InitItemData, and a missing or unknown palette leads to
 * LoadDefaultColor.
 */
#include "home/surfaces/action_color_change.h"

#include "home/entries/decor_item_so.h"
#include "home/surfaces/decor_piece.h"
#include "items/model/item_base.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_image.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionColorChange);

namespace {

constexpr auto COLOR = DecorColorPalette::COLOR_PROPERTY;

/// A copy that draws wherever it is, also inside a mask.
std::shared_ptr<Material> DuplicateMaterial(const Material& original) {
    // The stencil values are set on the copy, so the palette's shared material keeps its own.
    auto copy = std::shared_ptr<Material>(original.Copy());
    copy->SetFloat("_StencilRef", 0);
    copy->SetFloat("_StencilComp", 8);
    return copy;
}

Color ColorOf(const std::shared_ptr<Material>& material) {
    return material ? material->GetColor(COLOR) : Color::White();
}

}  // namespace

void PaintableSurfaceSprite::Describe(Type<PaintableSurfaceSprite>& type) {
    type.Field("PartType", &PaintableSurfaceSprite::PartType);
    type.Field("ChangeablePartsMain", &PaintableSurfaceSprite::ChangeablePartsMain);
    type.Field("ChangeablePartsHighlights", &PaintableSurfaceSprite::ChangeablePartsHighlights);
}

void PaintableSurfaceSprite::AddToList(PaintablePartType partType, SpriteRenderer& sprite) {
    // The first sprite decides the part type for the whole list. Adding one as type A and then
    // another as type B leaves both under A.
    if (ChangeablePartsMain.empty()) PartType = partType;
    ChangeablePartsMain.emplace_back(&sprite);
}

void PaintableSurfaceUI::AddToList(PaintablePartType partType, UiImage& image) {
    if (ChangeableParts.empty()) PartType = partType;
    ChangeableParts.emplace_back(&image);
}

void DecorColorItemData::Describe(Type<DecorColorItemData>& type) {
    type.Field("<Name>k__BackingField", &DecorColorItemData::Name);
    type.Field("<ColorPaletteId>k__BackingField", &DecorColorItemData::ColorPaletteId);
}

void ActionColorChange::Describe(Type<ActionColorChange>& type) {
    type.Base<ActionBase>();
    type.Field("paintableSurfaces", &ActionColorChange::paintableSurfaces).Required();
    type.Field("palettes", &ActionColorChange::palettes).Required();
    type.Field("catalogue", &ActionColorChange::catalogue).Required();
    type.Method("CurrentPaletteId", &ActionColorChange::CurrentPaletteId);
}

std::vector<SpriteRenderer*> ActionColorChange::AllRenderers() const {
    std::vector<SpriteRenderer*> all;
    for (const auto& surface : paintableSurfaces) {
        for (const auto& renderer : surface.ChangeablePartsMain) all.push_back(renderer);
    }
    for (const auto& surface : paintableSurfaces) {
        for (const auto& renderer : surface.ChangeablePartsHighlights) all.push_back(renderer);
    }
    // Empty slots go here, so callers can use the pointers unchecked. A renderer listed under two
    // surfaces still appears twice.
    std::erase(all, nullptr);
    return all;
}

void ActionColorChange::Show(SpriteRenderer& renderer, const std::shared_ptr<Material>& material) {
    renderer.SetMaterial(material.get());
}

void ActionColorChange::OnStart() {
    for (SpriteRenderer* renderer : AllRenderers()) {
        // Skips a renderer that is listed twice, and one that a record loaded before the start has
        // coloured, whose copy is already the state to return to.
        if (originalMaterials.contains(renderer)) continue;
        const Material* shown = renderer->GetMaterial();
        // A renderer without a material gets a null entry, which ColorOf reads as white.
        originalMaterials[renderer] = shown ? DuplicateMaterial(*shown) : nullptr;
        if (shown) Show(*renderer, originalMaterials[renderer]);
    }
    // Decor that the scene places and no record has coloured yet takes its entry's first palette.
    if (!currentPalette && !itemData) LoadDefaultColor();
}

void ActionColorChange::ChangeColor(const DecorColorPalette& colorPalette) {
    currentPalette = const_cast<DecorColorPalette*>(&colorPalette);
    // With the record present, OnStart no longer puts the default palette over this one.
    if (!itemData) itemData.emplace();
    itemData->ColorPaletteId = colorPalette.PaletteID();
    for (const DecorColorData& entry : colorPalette.ColorsData()) {
        ChangeSurfaceColor(entry.PartType, *entry.MainColorMaterial, entry.HighlightColorMaterial.get());
    }
    // Comes after the parts have their new materials, because the effect colours are read from
    // what the renderers show.
    UpdateEffectMaterialsColorDictionary();
}

void ActionColorChange::ChangeSurfaceColor(PaintablePartType type, const Material& color, const Material* highlight) {
    const auto surface = std::ranges::find_if(paintableSurfaces, [&](const PaintableSurfaceSprite& each) {
        // The first surface of the type that has main parts is coloured. If none matches, this
        // palette entry changes nothing.
        return each.PartType == type && !each.ChangeablePartsMain.empty();
    });
    if (surface == paintableSurfaces.end()) return;
    const std::shared_ptr<Material> mainCopy = DuplicateMaterial(color);
    for (const auto& renderer : surface->ChangeablePartsMain) {
        if (!renderer) continue;
        // The renderer moves to the new copy before the map lets go of the old one, which may be
        // destroyed with that assignment.
        Show(*renderer, mainCopy);
        originalMaterials[renderer.Get()] = mainCopy;
    }
    // Without a highlight material the highlights keep what they show.
    if (!highlight) return;
    const std::shared_ptr<Material> highlightCopy = DuplicateMaterial(*highlight);
    for (const auto& renderer : surface->ChangeablePartsHighlights) {
        if (!renderer) continue;
        Show(*renderer, highlightCopy);
        originalMaterials[renderer.Get()] = highlightCopy;
    }
}

void ActionColorChange::InitializeEffectsDictionary() {
    effectMaterials.emplace();
    for (SpriteRenderer* renderer : AllRenderers()) {
        const Material* shown = renderer->GetMaterial();
        auto effect = shown ? std::shared_ptr<Material>(shown->Copy()) : std::make_shared<Material>();
        // A material named Oak gives Oak_effect; a renderer without one lends its own name
        // instead.
        effect->SetName((shown ? shown->Name() : renderer->Name()) + "_effect");
        (*effectMaterials)[renderer] = effect;
    }
}

void ActionColorChange::UpdateEffectMaterialsColorDictionary() {
    if (!effectMaterials) return InitializeEffectsDictionary();
    for (auto& [renderer, effect] : *effectMaterials) {
        const Material* shown = renderer->GetMaterial();
        // A renderer that shows its effect material at the moment has no base colour to read, so
        // that effect keeps its colour.
        if (shown != effect.get()) effect->SetColor(COLOR, shown ? shown->GetColor(COLOR) : Color::White());
    }
}

void ActionColorChange::SwitchToEffectMaterials() {
    if (!effectMaterials) InitializeEffectsDictionary();
    for (auto& [renderer, effect] : *effectMaterials) Show(*renderer, effect);
}

void ActionColorChange::ChangeAllMaterialsColorTo(Color color) {
    if (!effectMaterials) InitializeEffectsDictionary();
    // Changes the effect copies alone, so the colour is seen only on renderers that show them, and
    // the originals stay as they were.
    for (auto& [renderer, effect] : *effectMaterials) effect->SetColor(COLOR, color);
}

void ActionColorChange::StartPulseEffect() {
    // A second start would read alphas in mid-pulse as the new base, so a running pulse is left
    // alone. Without effect materials there is nothing to animate.
    if (!colorPulseTweenIdsMap.empty() || !effectMaterials) return;
    for (auto& [renderer, effect] : *effectMaterials) {
        Material* material = effect.get();
        // The pulse runs between the present alpha and 0.5 above it, at most 1: from 0.3 it
        // reaches 0.8, from 0.7 it stops at 1. Each step rereads the colour and replaces only its
        // alpha, so a colour set meanwhile survives. The tween holds a raw pointer, so
        // effectMaterials must keep the material until the pulse is stopped.
        const float from = material->GetColor(COLOR).a;
        colorPulseTweenIdsMap[material] =
            Tween::Value(
                this, from, std::clamp(from + 0.5f, 0.0f, 1.0f), 0.5f,
                [material](float alpha) { material->SetColor(COLOR, material->GetColor(COLOR).WithAlpha(alpha)); })
                .SetEase(Ease::InOutSine)
                .SetPingPong();
    }
}

void ActionColorChange::StopPulseEffect() {
    for (auto& [material, tween] : colorPulseTweenIdsMap) tween.Cancel();
    // StartPulseEffect takes an empty map as the sign that no pulse is running.
    colorPulseTweenIdsMap.clear();
}

void ActionColorChange::ResetAllMaterialsColors() {
    for (auto& [renderer, original] : originalMaterials) {
        // Writes into whichever material is shown, so an effect material stays on the renderer but
        // takes the original's colour.
        if (Material* shown = renderer->GetMaterial()) shown->SetColor(COLOR, ColorOf(original));
    }
}

void ActionColorChange::ResetAllMaterials() {
    // Brings back the kept materials themselves, so the effect copies are no longer shown but
    // remain for the next switch.
    for (auto& [renderer, original] : originalMaterials) Show(*renderer, original);
}

void ActionColorChange::LoadComponentDataFromJSON(const std::string& json) {
    const SavedState<DecorColorItemData> state(json);
    itemData = state.value;
    // Colouring comes before the report of damage, so the decor has its palette even when the last
    // call throws.
    InitItemData();
    state.ThrowIfDamaged();
}

void ActionColorChange::InitItemData() {
    if (!itemData) itemData.emplace();
    if (itemData->ColorPaletteId.empty()) return LoadDefaultColor();
    const DecorColorPalette* palette = palettes->GetColorPalette(itemData->ColorPaletteId);
    // A palette that this version no longer has gives the entry's own first one.
    if (!palette) return LoadDefaultColor();
    ChangeColor(*palette);
}

void ActionColorChange::LoadDefaultColor() {
    const DecorItemSO* entry = catalogue->FindEntry(IDecorPiece::CatalogueId(SelfItem()));
    // Without a catalogue entry, or with one that has no palette, the decor keeps its present look
    // and record.
    if (const DecorColorPalette* palette = entry ? entry->GetColorPalette(0) : nullptr) ChangeColor(*palette);
}

std::string ActionColorChange::GetComponentDataJSON() {
    // Without a palette id the whole record is written blank, and InitItemData answers that with
    // the default colour.
    if (!itemData || itemData->ColorPaletteId.empty()) itemData = DecorColorItemData{};
    return ToJson(*itemData);
}

}  // namespace rozized
