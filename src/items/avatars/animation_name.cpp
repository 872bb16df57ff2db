/*
 * Builds the table of names for the animation enum on first use, and tells which family an
 * animation belongs to. Several tests compare against ranges of numbers, so they depend on the
 * order in which the header declares the values.
 */
#include "items/avatars/animation_name.h"

template <>
const engine::detail::EnumTable& engine::detail::TableOf<rozized::AnimationName>() {
    // This must name the highest value of the enum, because it sets how many numbers are tried for
    // a name.
    constexpr int kLargest = static_cast<int>(rozized::AnimationName::DrawingSpace);
    static const EnumTable table(SpellEnum<rozized::AnimationName>(std::make_integer_sequence<int, kLargest + 2>()));
    return table;
}

namespace rozized {

using enum AnimationName;

bool IsBubbleAnimation(AnimationName name) {
    return name == ItemBubbleGumBlue || name == ItemBubbleGumPink ||
           (name >= ItemBubbleGumRed && name <= ItemBubbleGumRedFull);
}

bool IsDrinkWithLiquidAnimation(AnimationName name) {
    return name == ItemDrinking || name == ItemDrinkingSipping || name == ItemDrinkBig || name == ItemDrinkingBigFull ||
           name == ItemDrinkingFull;
}

bool IsSittingAnimation(AnimationName name) {
    return name == PoseSit || (name >= SitPlayful && name <= SitShampoo) || name == SittingDriving;
}

bool IsPaperCutoutAnimation(AnimationName name) { return name >= CutoutFigure && name <= CutoutStar; }

bool IsDrawingOnPaperAnimation(AnimationName name) { return name >= DrawingDog && name <= DrawingSpace; }

bool IsOrigamiAnimation(AnimationName name) { return name >= OrigamiButterfly && name <= OrigamiPlane; }

}  // namespace rozized
