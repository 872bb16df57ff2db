#pragma once

namespace rozized {

/// What an avatar wears at most one of. Outfit records store the numbers.
enum class Category {
    Ignore = -1,
    /// Stands for "no category in particular".
    NPC = 0,
    Eyeshadow,
    Top,
    Shorts,
    Body,
    Earrings,
    Jacket,
    Shoes,
    Brows,
    Face_Paint,
    Mouth,
    Eyes,
    Apron,
    Hair_Back,
    Hair_Fringe,
    Hair_Main,
    Pants,
    Hat,
    Hair_Base,
    Eyelashes,
    Beards,
    Face_Accessory,
    Face_Feature,
    Dresses,
    Glasses,
    Neck_Accessories,
    Rompers,
    Skirts,
    Jewelry,
    Heels,
    Sandals,
    Bracelet,
    Gloves,
    Belt,
    Beard_Foam,
    Socks,
    Iris,
    Head_Accessories,
    Face_Mask,
    Top_Accessories,
    Full_Body_Front,
    Face_Earrings,
    Full_Body_Back,
    Scene_Item,
    /// A whole hairstyle: it has no pictures of its own and puts on one entry for each of its pieces.
    Hair_Full,
};
static_assert(static_cast<int>(Category::Hair_Full) == 44);

namespace CategoryExtensions {

/// The pieces of a hairstyle, so not Hair_Full.
constexpr bool IsHairCategory(Category category) {
    using enum Category;
    return category == Hair_Back || category == Hair_Fringe || category == Hair_Main || category == Hair_Base;
}
constexpr bool IsBottomCategory(Category category) {
    return category == Category::Shorts || category == Category::Pants || category == Category::Skirts;
}
constexpr bool IsTopCategory(Category category) { return category == Category::Top; }

}  // namespace CategoryExtensions
}  // namespace rozized
