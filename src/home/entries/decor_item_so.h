#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "home/entries/decor_palette.h"
#include "items/saving/savable_item_loader.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace rozized {

enum class RoomType { WallsFloors, Bathroom, Bedroom, Kitchen, Livingroom };

enum class DecorCategory {
    None,
    Wallpapers,
    Flooring,
    Paint,
    Appliances,
    Beds,
    CabinetsCounters,
    Chairs,
    Sinks,
    Dressers,
    Hangables,
    Lights,
    Rugs,
    Shelves,
    Sofas,
    StovesOvens,
    Tables,
    Toilets,
    TubsShowers,
    Item,
    Electronics,
    Storage,
    Plants,
    Utensil,
    WallDecor,
    PetEssetials,
    Curtains,
    Mirrors,
};

/// Walls and floors: what is painted, papered or floored rather than put into the room.
inline bool IsSurfaceCategory(DecorCategory category) {
    return category == DecorCategory::Wallpapers || category == DecorCategory::Flooring ||
           category == DecorCategory::Paint;
}

/// The key of the surface templates.
enum class TexturePattern {
    None,
    Square,
    Brick,
    Hexagon,
    Wood,
    Leaves,
    Fishtail,
    BigSquare,
    Chess,
    Lino,
    WoodEdge,
    SmallTile,
    GamerPattern,
    BricksDamaged,
    Pine,
    StoneTile,
};

/// One paint, wallpaper or flooring of the catalogue.
class RoomSurfaceProperties : public engine::Asset {
public:
    static void Describe(engine::Type<RoomSurfaceProperties>& type);

    engine::Ref<DecorColorPalette> ColorPalette;
    std::string CustomThumbnailName;
    DecorCategory Type{};
    TexturePattern TexturePatternType = TexturePattern::None;
    AudioClipName DecorateAudio = AudioClipName::SFX_HomeLayingTiles;
};

/// Where one picture lies in a catalogue icon, from the middle of a frame 360 wide.
struct DecorIconData {
    static void Describe(engine::Type<DecorIconData>& type);

    engine::Vec2 IconAnchoredPosition{0};
    /// Zero takes the picture's own size.
    engine::Vec2 IconSizeDelta{0};
    float RotationY = 0;
    float RotationZ = 0;
    /// Higher is in front.
    int IconChildIndex = 0;
    float IconScale = 1;
    /// Kept whatever the palette; none leaves the part to it.
    engine::Ref<engine::Material> IconMaterial;
};

/// One picture of a catalogue entry's icon.
struct DecorAttachmentData {
    static void Describe(engine::Type<DecorAttachmentData>& type);

    bool IsHighlight = false;
    bool IsIconPart = true;
    engine::Ref<engine::Sprite> sprite;
    DecorIconData IconData;
    /// A drawing whose parts the palette colours.
    bool IsSVGFormat = true;
    PaintablePartType PartType = PaintablePartType::Base;
};

/// One entry of the decor catalogue. Placed decor finds its entry by its template's name.
class DecorItemSO : public engine::Asset {
public:
    static void Describe(engine::Type<DecorItemSO>& type);
    /// The file name of a template of the catalogue, which a piece's record keeps.
    static std::string GetFullName(const std::string& name) { return name + SavableItemLoader::PREFAB_EXTENSION; }

    bool IsWallsOrFloorsItem() const { return IsSurfaceCategory(Category); }
    /// Null for -1, for an entry without palettes, and past the end.
    DecorColorPalette* GetColorPalette(int index) const;
    const std::vector<engine::Ref<DecorColorPalette>>& GetColorPalettes() const { return colorPalettes; }
    bool HasColorPalettes() const { return !colorPalettes.empty(); }
    bool IsListedIn(RoomType room) const { return Categories.Contains(room); }
    bool IsListedAs(DecorCategory category) const;
    /// Whether it is the entry of what the catalogue knows by `id`: the start of a template's name, or an item's id.
    bool IsFor(const std::string& id) const;

    /// The icon's pictures, held as sprites rather than found by file name in a thumbnail folder, so that a missing
    /// one is caught when the content loads.
    std::vector<DecorAttachmentData> AttachmentsData;
    std::string PrefabName;
    engine::Ref<RoomSurfaceProperties> SurfaceProperties;
    engine::OrderedMap<RoomType, DecorCategory> Categories;
    DecorCategory Category = DecorCategory::None;
    RoomType Room = RoomType::WallsFloors;
    /// The entry makes a loose item of the items bundle instead of a piece of decor.
    bool IsDraggable = false;
    float IconParentScale = 1;
    bool IncludeInCustomization = true;
    engine::Vec2 IconAnchoredPosition{0};

private:
    void OnValidate(engine::Problems& problems) override;

    std::vector<engine::Ref<DecorColorPalette>> colorPalettes;
};

struct DecorCategorySO {
    static void Describe(engine::Type<DecorCategorySO>& type);

    DecorCategory Category = DecorCategory::None;
    std::vector<engine::Ref<DecorItemSO>> DecorItems;
};

/// The whole decor catalogue.
class DecorCategoriesSO : public engine::Asset {
public:
    static void Describe(engine::Type<DecorCategoriesSO>& type);

    const DecorCategorySO* GetCategory(DecorCategory category) const;
    /// The first entry for `id`, or null.
    DecorItemSO* FindEntry(const std::string& id) const;

    std::vector<DecorCategorySO> Categories;
};

}  // namespace rozized
