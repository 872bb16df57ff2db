/*
 * Dresses a wall or floor in a covering, holds a second one for a preview or a drop, and records
 * which is on. A hover goes through PrepareForPreview to PreparePreview, which loads the template
 * and starts the growth after a delay. A drop goes through TryToApplyPaint to CommitDrop, which
 * writes the record, and ApplyPaint swaps the two surfaces once the mask has grown. Templates load
 * asynchronously, so surfaceLoad and previewRequest are compared after the wait to drop results
 * that a newer request has overtaken. hasPreview and hasPaint together mean that a drop is under
 * way, which TryRemovePreview leaves alone.
 */
#include "home/paint/action_paint_receive.h"

#include "foundation/sound/sound_manager.h"
#include "home/entries/decor_item_so.h"
#include "home/entries/decor_palette.h"
#include "services/assets/assets_bundle_wrapper.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionPaintReceive);

namespace {

// Keys of the callbacks on a surface's mask; only their addresses count.
const char kApplyKey = 'a';
const char kSoundKey = 's';

}  // namespace

void SurfaceData::Describe(Type<SurfaceData>& type) {
    type.Field("<Name>k__BackingField", &SurfaceData::Name);
    type.Field("<ColorPaletteId>k__BackingField", &SurfaceData::ColorPaletteId);
}

void ActionPaintReceive::Describe(Type<ActionPaintReceive>& type) {
    type.Base<ActionBase>();
    type.Field("surfaceType", &ActionPaintReceive::surfaceType).Required();
    type.Field("homeCustomizationPrefabReferences", &ActionPaintReceive::homeCustomizationPrefabReferences).Required();
    type.Field("combineAfter", &ActionPaintReceive::combineAfter);
    type.Field("defaultColorPalette", &ActionPaintReceive::defaultColorPalette).Required();
    type.Field("defaultPattern", &ActionPaintReceive::defaultPattern).Required();
    type.Field("palettes", &ActionPaintReceive::palettes).Required();
    type.Method("CurrentColorPaletteId", &ActionPaintReceive::CurrentColorPaletteId);
}

// A covering must be of this surface's own category or plain Paint, which fits any receiver. It
// counts as shown when both pattern and palette match, so the same pattern in another palette is
// accepted. One without a palette is not counted as shown.
bool ActionPaintReceive::Accepts(const RoomSurfaceProperties& properties) const {
    if (properties.Type != surfaceType && properties.Type != DecorCategory::Paint) return false;
    const bool shown = properties.TexturePatternType == currentTexturePattern && properties.ColorPalette &&
                       properties.ColorPalette->PaletteID() == currentColorPaletteId;
    return !shown;
}

Task<CustomizableSurfaceBase*> ActionPaintReceive::GetCustomizableSurface(std::string path) {
    co_return co_await AssetsBundleWrapper::LoadAsset<CustomizableSurfaceBase>(path, AssetBundleNames::Decor);
}

void ActionPaintReceive::PrepareForPreview(RoomSurfaceProperties& properties, Entity& paintItem,
                                           bool startPreviewAfterDelay) {
    // The same covering is prepared already, so its delay or growth goes on undisturbed.
    if (previewSurface && previewSurface->currentSurfaceProperties == &properties) return;
    if (previewSurface) ApplyPaint();
    PreparePreview(&properties, &paintItem, startPreviewAfterDelay, ++previewRequest);
}

Task<> ActionPaintReceive::PreparePreview(Ref<RoomSurfaceProperties> properties, Ref<Entity> paintItem,
                                          bool startPreviewAfterDelay, int request) {
    CustomizableSurfaceBase* source =
        co_await GetCustomizableSurface(homeCustomizationPrefabReferences->GetFullPath(properties->TexturePatternType));
    // During the load the hover may have ended or another covering been asked for; both raise
    // previewRequest, and this result is then dropped before it touches the scene.
    if (request != previewRequest || !properties || !source) co_return;
    DestroyPreviewSurface();
    CustomizableSurfaceBase& surface = Instantiate(*source, {.parent = GetEntity().Parent()});
    surface.GetEntity().SetLocalPosition({0, 0, 0});
    previewSurface = &surface;
    // The new surface is masked at zero size from here on, so the old covering stays visible until
    // StartPaintPreview lets the mask grow.
    surface.SetupForPreview(*properties->ColorPalette);
    surface.currentSurfaceProperties = properties;
    if (!startPreviewAfterDelay) co_return;
    previewDelay = Tween::Delay(this, combineAfter, [this, properties, paintItem] {
        // The position is read when the delay ends, so the growth starts where the paint item is
        // by then. Either reference may have gone in the meantime, and then nothing starts.
        if (properties && paintItem) StartPaintPreview(*properties, Vec2(paintItem->Position()));
    });
}

void ActionPaintReceive::StartPaintPreview(RoomSurfaceProperties& properties, Vec2 maskStartPos) {
    if (!previewSurface) return;
    hasPreview = true;
    previewSurface->StartPaintPreview(maskStartPos);
    previewSurface->AddMaskFinishCallback([this] { StopSoundLoop(); }, &kSoundKey);
    StartSoundLoop(properties.DecorateAudio);
    hasSoundPlayed = true;
}

void ActionPaintReceive::TryToApplyPaint(RoomSurfaceProperties& properties, Vec2 maskStartPos) {
    // Both set: the drop is on its way, and the end of the hover leaves it alone.
    hasPreview = hasPaint = true;
    // Otherwise a delay left from the hover could start its own growth after the drop.
    previewDelay.Cancel();
    if (previewSurface && previewSurface->currentSurfaceProperties == &properties) {
        return CommitDrop(properties, maskStartPos);
    }
    if (previewSurface) ApplyPaint();
    // ApplyPaint ends in StopPreview, which clears both flags, so they are set again for the drop
    // that now waits for its template.
    hasPreview = hasPaint = true;
    ApplyWhenReady(&properties, maskStartPos, ++previewRequest);
}

Task<> ActionPaintReceive::ApplyWhenReady(Ref<RoomSurfaceProperties> properties, Vec2 maskStartPos, int request) {
    // No paint item is needed, because without the delay nothing reads its position.
    co_await PreparePreview(properties, nullptr, false, request);
    // A newer request owns the flags and the preview surface now, so neither may be touched here.
    if (request != previewRequest) co_return;
    if (!properties || !previewSurface || previewSurface->currentSurfaceProperties != properties.Get()) {
        // The covering cannot be had: the wall keeps the old one, and so does its record.
        hasPreview = hasPaint = false;
        StopSoundLoop();
        co_return;
    }
    CommitDrop(*properties, maskStartPos);
}

void ActionPaintReceive::CommitDrop(RoomSurfaceProperties& properties, Vec2 maskStartPos) {
    hasPreview = hasPaint = true;
    // The record changes before the mask has grown, so a save during the growth already holds the
    // new covering, and Accepts already refuses it.
    currentColorPaletteId = properties.ColorPalette->PaletteID();
    currentTexturePattern = properties.TexturePatternType;
    UpdateSurfaceData();
    previewSurface->AddMaskFinishCallback([this] { ApplyPaint(); }, &kApplyKey);
    if (!hasSoundPlayed) {
        previewSurface->AddMaskFinishCallback([this] { StopSoundLoop(); }, &kSoundKey);
        StartSoundLoop(properties.DecorateAudio);
    }
    hasSoundPlayed = false;
    // A covering that has grown already goes on at once, rather than waiting under the old one for the next paint.
    if (previewSurface->IsPreviewApplied()) return ApplyPaint();
    // A growth begun by the hover is cancelled and started anew from the point of the drop.
    previewSurface->StartPaintPreview(maskStartPos);
}

void ActionPaintReceive::ApplyPaint() {
    if (!previewSurface) return;
    // The surface lives on as the current one, so its callback must not apply it a second time.
    previewSurface->RemoveMaskFinishCallback(&kApplyKey);
    // After the swap previewSurface holds the old covering, which StopPreview then destroys. If
    // there was none, it holds null and nothing is destroyed.
    std::swap(currentCustomizableSurface, previewSurface);
    currentCustomizableSurface->ApplyPaint();
    StopPreview();
}

void ActionPaintReceive::StopPreview() {
    previewDelay.Cancel();
    DestroyPreviewSurface();
    hasPreview = hasPaint = false;
    StopSoundLoop();
}

void ActionPaintReceive::TryRemovePreview() {
    if (hasPaint && hasPreview) return;
    hasPreview = hasPaint = false;
    previewDelay.Cancel();
    // A template still loading for the hover finds its number outdated and creates no surface.
    ++previewRequest;
    DestroyPreviewSurface();
    StopSoundLoop();
}

void ActionPaintReceive::RemovePreviewAtEndOfFrame() {
    // The flags are read when the deferred call runs, so a drop made before then keeps its
    // surface.
    CallLater(this, 0, [this] { TryRemovePreview(); });
}

void ActionPaintReceive::DestroyPreviewSurface() {
    if (CustomizableSurfaceBase* surface = std::exchange(previewSurface, nullptr)) {
        // The mask hangs from the surface, so it is given back before the surface is destroyed.
        surface->DisableMask();
        surface->GetEntity().SetActive(false);
        Destroy(surface->GetEntity());
    }
}

void ActionPaintReceive::StartSoundLoop(AudioClipName clip) {
    // One id is kept for the loop, so an earlier loop has to end before its id is overwritten.
    StopSoundLoop();
    audioSourceId = SoundManager::PlaySound(clip).SetLoop().Id();
}

void ActionPaintReceive::StopSoundLoop() {
    if (previewSurface) previewSurface->RemoveMaskFinishCallback(&kSoundKey);
    if (!audioSourceId.empty()) SoundManager::StopSound(std::exchange(audioSourceId, ""), 0.5f);
}

void ActionPaintReceive::OnStart() {
    // A record loaded before the start has already begun its own surface load, and the default
    // must not replace it.
    if (!surfaceData) {
        surfaceData.emplace();
        InitSurfaceData();
    }
}

// Absent data gives an empty record, which leads to the default covering. Damage is reported last,
// so the surface load has been started even when this throws.
void ActionPaintReceive::LoadComponentDataFromJSON(const std::string& json) {
    const SavedState<SurfaceData> state(json);
    surfaceData = state.value.value_or(SurfaceData{});
    InitSurfaceData();
    state.ThrowIfDamaged();
}

Task<> ActionPaintReceive::InitSurfaceData() {
    if (!surfaceData) surfaceData.emplace();
    const int load = ++surfaceLoad;
    if (surfaceData->Name.empty()) co_return co_await LoadDefaultSurface(load);
    // Copies, because another load may replace the record while this one waits for its template.
    const std::string name = surfaceData->Name;
    const std::string paletteId = surfaceData->ColorPaletteId;
    CustomizableSurfaceBase* source =
        co_await GetCustomizableSurface(HomeCustomizationPrefabReferences::GetFullPath(name));
    // A newer record has come in the meantime.
    if (load != surfaceLoad) co_return;
    if (!source) co_return co_await LoadDefaultSurface(load);
    SpawnSurfaceVisual(*source);
    PaintSurfaceVisual(paletteId);
    currentTexturePattern = homeCustomizationPrefabReferences->GetTypeByName(name);
    // Read only after PaintSurfaceVisual, which writes the default palette's id into the record
    // when the saved id is unknown. Taking paletteId here would bring the unknown id back.
    currentColorPaletteId = surfaceData->ColorPaletteId;
    UpdateSurfaceData();
}

// Runs under the caller's load number, so a newer record also overtakes the default. Without a
// template the pattern, palette and record stay as they are.
Task<> ActionPaintReceive::LoadDefaultSurface(int load) {
    CustomizableSurfaceBase* source =
        co_await GetCustomizableSurface(homeCustomizationPrefabReferences->GetFullPath(defaultPattern));
    if (load != surfaceLoad || !source) co_return;
    currentTexturePattern = defaultPattern;
    currentColorPaletteId = defaultColorPalette->PaletteID();
    SpawnSurfaceVisual(*source);
    PaintSurfaceVisual(currentColorPaletteId);
    UpdateSurfaceData();
}

void ActionPaintReceive::SpawnSurfaceVisual(CustomizableSurfaceBase& source) {
    // One covering at a time: the one shown before goes.
    if (CustomizableSurfaceBase* earlier = std::exchange(currentCustomizableSurface, nullptr)) {
        Destroy(earlier->GetEntity());
    }
    CustomizableSurfaceBase& surface = Instantiate(source, {.parent = GetEntity().Parent()});
    surface.GetEntity().SetLocalPosition({0, 0, 0});
    currentCustomizableSurface = &surface;
}

// Needs the surface that SpawnSurfaceVisual has just set. An id that the palettes do not hold
// falls back to the default palette, and the record takes the id actually shown.
void ActionPaintReceive::PaintSurfaceVisual(const std::string& paletteId) {
    const DecorColorPalette* palette = palettes->GetColorPalette(paletteId);
    if (!surfaceData) surfaceData.emplace();
    if (!palette) palette = defaultColorPalette;
    currentCustomizableSurface->SetPaint(*palette);
    surfaceData->ColorPaletteId = palette->PaletteID();
    currentCustomizableSurface->ApplyPaint();
}

void ActionPaintReceive::UpdateSurfaceData() {
    if (!surfaceData) surfaceData.emplace();
    surfaceData->Name = homeCustomizationPrefabReferences->GetName(currentTexturePattern);
    surfaceData->ColorPaletteId = currentColorPaletteId;
}

std::string ActionPaintReceive::GetComponentDataJSON() {
    // A record without a name is written blank, palette id included, and InitSurfaceData answers a
    // blank name with the default covering.
    if (!surfaceData || surfaceData->Name.empty()) surfaceData = SurfaceData{};
    return ToJson(*surfaceData);
}

}  // namespace rozized
