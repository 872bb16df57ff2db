/*
 * Maps patterns to template names, and colours, masks and uncovers the pictures of a covering. A
 * preview runs SetupForPreview, then StartPaintPreview, whose tween widens the mask and calls the
 * keyed callbacks at its end; ApplyPaint then shows the surface in full and gives the mask up. A
 * surface that is loaded rather than previewed needs just SetPaint and ApplyPaint. The mask is
 * borrowed from the home's factory when there is one, so it is returned hidden and at zero scale.
 */
#include "home/paint/room_surface.h"

#include <cctype>

#include "foundation/factories/main_factory.h"
#include "home/entries/decor_item_so.h"
#include "home/surfaces/decor_piece.h"
#include "platform/render/material.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(HomeCustomizationPrefabReferences);
ENGINE_REGISTER(CustomizableSurfaceBase);
ENGINE_REGISTER(CustomizableWallPart);

namespace {

constexpr float kMaskGrowDuration = 1;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold for letters outside ASCII.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// The home's pool of masks; outside the home, or once it has gone, each mask is made and destroyed.
MainFactory* FactoryHere() {
    const IHomeRoom* room = IHomeRoom::Current();
    return room ? room->Factory() : nullptr;
}

}  // namespace

void HomeCustomizationPrefabReferences::Describe(Type<HomeCustomizationPrefabReferences>& type) {
    type.Field("PrefabNameByTypeMap", &HomeCustomizationPrefabReferences::PrefabNameByTypeMap).Required();
}

std::string HomeCustomizationPrefabReferences::GetName(TexturePattern pattern) const {
    if (const std::string* name = PrefabNameByTypeMap.Find(pattern)) return *name;
    LogError("No surface template for the pattern " + EnumName(pattern));
    return {};
}

TexturePattern HomeCustomizationPrefabReferences::GetTypeByName(std::string_view name) const {
    // If two names differ only in case, the first in the map's order wins.
    for (const auto& [pattern, each] : PrefabNameByTypeMap) {
        if (EqualsIgnoringCase(each, name)) {
            return pattern;
        }
    }
    return TexturePattern::None;
}

void CustomizableSurfaceBase::Describe(Type<CustomizableSurfaceBase>& type) {
    type.Field("texturePattern", &CustomizableSurfaceBase::texturePattern);
    type.Field("surfaceType", &CustomizableSurfaceBase::surfaceType);
    type.Field("paintableSurfaces", &CustomizableSurfaceBase::paintableSurfaces).Required();
    type.Field("maskPrefab", &CustomizableSurfaceBase::maskPrefab).Required();
}

void CustomizableWallPart::Describe(Type<CustomizableWallPart>& type) {
    type.Base<CustomizableSurfaceBase>();
    type.Field("wallType", &CustomizableWallPart::wallType);
}

// A covering that grows lies over the one that it replaces.
void CustomizableSurfaceBase::SetMaskInteraction(bool insideMask) {
    constexpr int kPreviewRaise = 5;
    for (const auto& surface : paintableSurfaces) {
        for (const auto& renderer : surface.ChangeablePartsMain) {
            if (!renderer) continue;
            // The order moves only when the state changes, so repeated calls do not add up. A
            // picture at order 2 goes to 7 when masked, stays at 7 if masked again, and returns to
            // 2 when unmasked.
            const bool inside = renderer->GetMaskInteraction() == MaskInteraction::VisibleInsideMask;
            if (inside != insideMask)
                renderer->SetSortingOrder(renderer->SortingOrder() + (insideMask ? 1 : -1) * kPreviewRaise);
            renderer->SetMaskInteraction(insideMask ? MaskInteraction::VisibleInsideMask : MaskInteraction::None);
        }
    }
}

// A preview colours the NonPaintable parts too where the palette has a material for them, while
// SetPaint skips them. Parts for which the palette has no material keep what they show.
void CustomizableSurfaceBase::Paint(const DecorColorPalette& colorPalette, bool skipNonPaintable) {
    for (const auto& surface : paintableSurfaces) {
        if (skipNonPaintable && surface.PartType == PaintablePartType::NonPaintable) continue;
        const Material* color = colorPalette.GetColorByType(surface.PartType);
        if (!color) continue;
        // The renderers of one part share a copy, so the palette's own material stays untouched.
        // They receive a raw pointer, and the materials list keeps the copy alive for as long as
        // the surface exists.
        auto& material = materials.emplace_back(color->Copy());
        for (const auto& renderer : surface.ChangeablePartsMain) {
            if (renderer) renderer->SetMaterial(material.get());
        }
    }
}

void CustomizableSurfaceBase::SetupForPreview(const DecorColorPalette& colorPalette) {
    Paint(colorPalette, false);
    SetMaskInteraction(true);
    GetEntity().SetActive(true);
    if (!activeMask) {
        auto* factory = FactoryHere();
        activeMask = factory ? &factory->GetPrefabProduct(*maskPrefab) : &Instantiate(*maskPrefab);
    }
    // A mask from the pool may still have a tween from earlier use, which would work against the
    // zero scale set below.
    Tween::CancelAll(activeMask->GetEntity());
    activeMask->GetEntity().SetParent(&GetEntity());
    activeMask->GetEntity().SetLocalScale({0, 0, 0});
}

void CustomizableSurfaceBase::StartPaintPreview(Vec2 maskStartPos) {
    if (!activeMask) return;
    // Only x and y follow the start point; the mask keeps its own depth.
    activeMask->GetEntity().SetPosition({maskStartPos, activeMask->Position().z});
    activeMask->GetEntity().SetActive(true);
    const SpriteRenderer* widest = nullptr;
    float width = 0;
    if (!paintableSurfaces.empty()) {
        for (const auto& renderer : paintableSurfaces.front().ChangeablePartsMain) {
            if (!renderer) continue;
            if (!widest || renderer->Bounds().Size().x > width) {
                widest = renderer;
                width = renderer->Bounds().Size().x;
            }
        }
    }
    // Twice the widest picture of the first paintable surface, plus the horizontal distance from
    // that picture to the start. With a width of 6, the picture at x 2 and a start at x -1, the
    // scale is 12 + 3 = 15. Without pictures it is 0, and the tween still completes and calls
    // back.
    const float scale = 2 * width + (widest ? std::abs(widest->Position().x - maskStartPos.x) : 0);
    maskScale.Cancel();
    maskScale = Tween::Scale(activeMask->GetEntity(), {scale, scale, scale}, kMaskGrowDuration)
                    .SetEase(Ease::OutCubic)
                    .OnComplete([this] {
                        // Set before the callbacks, since one of them may apply the surface, and
                        // DisableMask then clears the flag again.
                        isPreviewApplied = true;
                        // A callback may take itself off the list, or add another.
                        for (auto callbacks = onMaskScaleFinish; auto& [key, callback] : callbacks) callback();
                    });
}

void CustomizableSurfaceBase::SetPaint(const DecorColorPalette& colorPalette) { Paint(colorPalette, true); }

// Also fits a surface that had no mask: the sorting order then stays and DisableMask returns
// early.
void CustomizableSurfaceBase::ApplyPaint() {
    SetMaskInteraction(false);
    DisableMask();
}

void CustomizableSurfaceBase::DisableMask() {
    isPreviewApplied = false;
    if (!activeMask) return;
    maskScale.Cancel();
    // The member is emptied first, so a second call finds no mask and cannot return the same one
    // twice.
    SpriteMask& mask = *std::exchange(activeMask, nullptr);
    mask.GetEntity().SetActive(false);
    mask.GetEntity().SetLocalScale({0, 0, 0});
    if (auto* factory = FactoryHere()) {
        factory->MakePrefabProductFree(mask);
    } else {
        Destroy(mask.GetEntity());
    }
}

void CustomizableSurfaceBase::AddMaskFinishCallback(std::function<void()> callback, const void* key) {
    onMaskScaleFinish.emplace_back(key, std::move(callback));
}

// Removes every callback under the key, as the same key may have been added more than once.
void CustomizableSurfaceBase::RemoveMaskFinishCallback(const void* key) {
    std::erase_if(onMaskScaleFinish, [key](const auto& each) { return each.first == key; });
}

// Asks the mask itself rather than isPreviewApplied, so it is false once the mask has been given
// up.
bool CustomizableSurfaceBase::IsPreviewMaskApplied() const {
    return activeMask && !maskScale.IsRunning() && activeMask->GetEntity().IsActive();
}

}  // namespace rozized
