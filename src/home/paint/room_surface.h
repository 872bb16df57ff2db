#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "home/entries/decor_item_so.h"
#include "home/surfaces/action_color_change.h"

namespace engine {
class SpriteMask;
}

namespace rozized {

enum class SurfaceType { None, Floor, Wall };

/// The name of the surface template of each pattern.
class HomeCustomizationPrefabReferences : public engine::Asset {
public:
    static constexpr auto DIRECTORY_PATH = "Assets/Prefabs/Item/HomeAreaItems/";
    static constexpr auto FILE_EXTENSION_SUFFIX = ".prefab";

    static void Describe(engine::Type<HomeCustomizationPrefabReferences>& type);

    std::string GetFullPath(TexturePattern pattern) const { return GetFullPath(GetName(pattern)); }
    static std::string GetFullPath(std::string_view prefabName) {
        return DIRECTORY_PATH + std::string(prefabName) + FILE_EXTENSION_SUFFIX;
    }
    /// Empty, with an error logged, for a pattern that has no template.
    std::string GetName(TexturePattern pattern) const;
    /// None for a name that no pattern has; the case of the letters does not matter.
    TexturePattern GetTypeByName(std::string_view name) const;

    engine::OrderedMap<TexturePattern, std::string> PrefabNameByTypeMap;
};

/// The pictures of one wall or floor covering, and the mask in which a new one grows over the old.
class CustomizableSurfaceBase : public engine::Component {
public:
    static void Describe(engine::Type<CustomizableSurfaceBase>& type);

    /// Shown only inside its mask, which starts with no size.
    void SetupForPreview(const DecorColorPalette& colorPalette);
    void StartPaintPreview(engine::Vec2 maskStartPos);
    void SetPaint(const DecorColorPalette& colorPalette);
    /// Shown in full, without its mask.
    void ApplyPaint();
    void DisableMask();
    void AddMaskFinishCallback(std::function<void()> callback, const void* key);
    void RemoveMaskFinishCallback(const void* key);
    bool IsPreviewMaskTweening() const { return maskScale.IsRunning(); }
    bool IsPreviewMaskApplied() const;
    bool IsPreviewApplied() const { return isPreviewApplied; }
    engine::Ref<RoomSurfaceProperties> currentSurfaceProperties;

private:
    void Paint(const DecorColorPalette& colorPalette, bool skipNonPaintable);
    void SetMaskInteraction(bool insideMask);

    TexturePattern texturePattern = TexturePattern::None;
    SurfaceType surfaceType = SurfaceType::None;
    std::vector<PaintableSurfaceSprite> paintableSurfaces;
    engine::Template<engine::SpriteMask> maskPrefab;

    engine::Ref<engine::SpriteMask> activeMask;
    engine::Tween maskScale;
    std::vector<std::pair<const void*, std::function<void()>>> onMaskScaleFinish;
    bool isPreviewApplied = false;
    /// Materials made for this surface, which its renderers show.
    std::vector<std::shared_ptr<engine::Material>> materials;
};

/// One of the parts of a wall.
class CustomizableWallPart : public CustomizableSurfaceBase {
public:
    enum class CustomizableWallType { Background, Pattern, Secondary };

    static void Describe(engine::Type<CustomizableWallPart>& type);

private:
    CustomizableWallType wallType = CustomizableWallType::Background;
};

}  // namespace rozized
