#pragma once

#include "home/entries/decor_palette.h"
#include "items/model/action_base.h"
#include "save/components/savable_component.h"

namespace engine {
class SpriteRenderer;
class UiImage;
}  // namespace engine

namespace rozized {

/// The sprites of one kind of part of a piece of decor; the highlights take that colour's lighter shade.
struct PaintableSurfaceSprite {
    static void Describe(engine::Type<PaintableSurfaceSprite>& type);
    void AddToList(PaintablePartType partType, engine::SpriteRenderer& sprite);

    PaintablePartType PartType = PaintablePartType::Base;
    std::vector<engine::Ref<engine::SpriteRenderer>> ChangeablePartsMain;
    std::vector<engine::Ref<engine::SpriteRenderer>> ChangeablePartsHighlights;
};

/// The pictures of one kind of part in a catalogue icon.
struct PaintableSurfaceUI {
    void AddToList(PaintablePartType partType, engine::UiImage& image);

    PaintablePartType PartType = PaintablePartType::Base;
    std::vector<engine::Ref<engine::UiImage>> ChangeableParts;
};

struct DecorColorItemData {
    static void Describe(engine::Type<DecorColorItemData>& type);

    std::string Name;
    std::string ColorPaletteId;
};

/// Colours a piece of decor from a decor palette and saves which one. It also lends the drag placement check a tint
/// that pulses.
class ActionColorChange : public PassiveAction, public ISavableComponent {
public:
    static void Describe(engine::Type<ActionColorChange>& type);

    void ChangeColor(const DecorColorPalette& colorPalette);
    DecorColorPalette* GetCurrentPalette() const { return currentPalette; }
    /// Empty before a palette has been applied.
    std::string CurrentPaletteId() const { return currentPalette ? currentPalette->PaletteID() : std::string(); }
    const std::vector<PaintableSurfaceSprite>& GetSurfaces() const { return paintableSurfaces; }

    void UpdateEffectMaterialsColorDictionary();
    void SwitchToEffectMaterials();
    void ChangeAllMaterialsColorTo(engine::Color color);
    void StartPulseEffect();
    void StopPulseEffect();
    void ResetAllMaterialsColors();
    void ResetAllMaterials();

    void LoadComponentDataFromJSON(const std::string& json) override;
    std::string GetComponentDataJSON() override;
    ComponentState IsModified() override { return ComponentState::Modified; }

private:
    void OnStart() override;
    void ChangeSurfaceColor(PaintablePartType type, const engine::Material& color, const engine::Material* highlight);
    void InitializeEffectsDictionary();
    void InitItemData();
    void LoadDefaultColor();
    std::vector<engine::SpriteRenderer*> AllRenderers() const;
    void Show(engine::SpriteRenderer& renderer, const std::shared_ptr<engine::Material>& material);

    std::vector<PaintableSurfaceSprite> paintableSurfaces;
    /// Where a saved palette id is looked up, and the entry whose first palette a piece takes at first.
    engine::Ref<DecorPaletteSO> palettes;
    engine::Ref<class DecorCategoriesSO> catalogue;

    engine::Ref<DecorColorPalette> currentPalette;
    std::optional<DecorColorItemData> itemData;
    /// Materials that the renderers show. Null stands for the picture as drawn.
    std::map<engine::SpriteRenderer*, std::shared_ptr<engine::Material>> originalMaterials;
    std::optional<std::map<engine::SpriteRenderer*, std::shared_ptr<engine::Material>>> effectMaterials;
    std::map<engine::Material*, engine::Tween> colorPulseTweenIdsMap;
};

}  // namespace rozized
