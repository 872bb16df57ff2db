#pragma once

#include "home/paint/room_surface.h"
#include "items/model/action_base.h"
#include "save/components/savable_component.h"

namespace rozized {

class DecorPaletteSO;

struct SurfaceData {
    static void Describe(engine::Type<SurfaceData>& type);

    std::string Name;
    std::string ColorPaletteId;
};

/// A wall or floor that takes paint, wallpaper or flooring, and remembers which.
class ActionPaintReceive : public PassiveAction, public ISavableComponent {
public:
    static void Describe(engine::Type<ActionPaintReceive>& type);

    /// Whether it would take this covering; one that it shows already it does not.
    bool Accepts(const RoomSurfaceProperties& properties) const;
    /// Commits the covering once it has grown from `maskStartPos`. Until the covering's template is there, nothing
    /// changes, and when it cannot be had the old covering stays.
    void TryToApplyPaint(RoomSurfaceProperties& properties, engine::Vec2 maskStartPos);
    void PrepareForPreview(RoomSurfaceProperties& properties, engine::Entity& paintItem, bool startPreviewAfterDelay);
    void StartPaintPreview(RoomSurfaceProperties& properties, engine::Vec2 maskStartPos);
    void ApplyPaint();
    void StopPreview();
    void TryRemovePreview();
    /// At the end of this frame: the paint item may only be passing from one part of the receiver to another.
    void RemovePreviewAtEndOfFrame();

    CustomizableSurfaceBase* CurrentSurface() const { return currentCustomizableSurface; }
    CustomizableSurfaceBase* PreviewSurface() const { return previewSurface; }
    const std::string& CurrentColorPaletteId() const { return currentColorPaletteId; }
    TexturePattern CurrentTexturePattern() const { return currentTexturePattern; }
    bool HasPreview() const { return hasPreview; }

    void LoadComponentDataFromJSON(const std::string& json) override;
    std::string GetComponentDataJSON() override;
    ComponentState IsModified() override { return ComponentState::Modified; }

private:
    void OnStart() override;
    engine::Task<CustomizableSurfaceBase*> GetCustomizableSurface(std::string path);
    engine::Task<> PreparePreview(engine::Ref<RoomSurfaceProperties> properties, engine::Ref<engine::Entity> paintItem,
                                  bool startPreviewAfterDelay, int request);
    engine::Task<> ApplyWhenReady(engine::Ref<RoomSurfaceProperties> properties, engine::Vec2 maskStartPos,
                                  int request);
    void CommitDrop(RoomSurfaceProperties& properties, engine::Vec2 maskStartPos);
    engine::Task<> InitSurfaceData();
    engine::Task<> LoadDefaultSurface(int load);
    void SpawnSurfaceVisual(CustomizableSurfaceBase& source);
    void PaintSurfaceVisual(const std::string& paletteId);
    void UpdateSurfaceData();
    void StartSoundLoop(AudioClipName clip);
    void StopSoundLoop();
    void DestroyPreviewSurface();

    DecorCategory surfaceType{};
    engine::Ref<HomeCustomizationPrefabReferences> homeCustomizationPrefabReferences;
    float combineAfter = 0.4f;
    /// Where a saved palette id is looked up.
    engine::Ref<DecorPaletteSO> palettes;
    engine::Ref<DecorColorPalette> defaultColorPalette;
    TexturePattern defaultPattern = TexturePattern::None;

    engine::Ref<CustomizableSurfaceBase> currentCustomizableSurface;
    engine::Ref<CustomizableSurfaceBase> previewSurface;
    std::string currentColorPaletteId;
    TexturePattern currentTexturePattern = TexturePattern::None;
    engine::Tween previewDelay;
    std::optional<SurfaceData> surfaceData;
    bool hasPreview = false;
    bool hasPaint = false;
    bool hasSoundPlayed = false;
    std::string audioSourceId;
    /// Each load and each preview request has a number; one overtaken by a newer one is dropped.
    int surfaceLoad = 0;
    int previewRequest = 0;
};

}  // namespace rozized
