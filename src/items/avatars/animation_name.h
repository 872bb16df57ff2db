/*
 * Gives every avatar animation its number and declares the tests that sort animations into
 * families. The values fall into runs that start at fixed numbers, such as 100, 200 or 1000, and
 * within a run each entry is one above the entry before it. Inserting or moving an entry therefore
 * renumbers what follows it in the run, and can also change which values a range test accepts. The
 * specialisation at the end has to be declared before TableOf is first used for this enum.
 */
#pragma once

#include "platform/reflect/enum.h"

namespace rozized {

/// The identity of an avatar animation. Saved records hold these numbers: add new ones at the end of their run.
// clang-format off
enum class AnimationName {
    // Idle2 is 6 and Idle is 7, not the order that the names suggest.
    None = 0, Drag, Social01, Social02, Social03, Social04, Idle2, Idle,

    EmotionCold = 100, EmotionHot, EmotionAmazed, EmotionAngel, EmotionAngry, EmotionBoring, EmotionConfused,
    EmotionCrying, EmotionDisgusting, EmotionDizzy, EmotionDrooling, EmotionEmbarrassed, EmotionEvil, EmotionExcited,
    EmotionGiggle, EmotionHappy, EmotionLaugh, EmotionLove, EmotionNervous, EmotionPuppy, EmotionShy, EmotionSick,
    EmotionSleepy, EmotionSmug, EmotionTerrified, EmotionUpset, EmotionWhistling, EmotionYikes, EmotionApproving,
    EmotionDisapproving, EmotionSleeping, EmotionEmotional, EmotionImpatient, EmotionTeasing,

    // PoseSit is 200, and SitPlayful to SitShampoo are 203 to 206. PoseSplit and Kneel lie between
    // them and do not count as sitting. A new sitting pose at 207 would count only once
    // IsSittingAnimation is widened.
    PoseSit = 200, PoseSplit, Kneel, SitPlayful, SitRelaxed, SitStiff, SitShampoo,

    PoseClap = 300, PoseHandOnHip, PoseWave, CrossedArms, FistBump, Flexing, HandsUp, Peace, PointingFinger, Praying,
    Shrug, Shushing, ThumbsDown, ThumbsUp, PoseSalute, PoseRaiseHand,

    PoseCheering = 400, PoseLaying, Celebrating, Dance01, Dance02,

    // The bubble gum values lie in two places, 1009 to 1010 and 1029 to 1034, so their test needs
    // both.
    ItemDrinking = 1000, ItemDrinkingEmpty, ItemDrinkingSipping, ItemTowel, ItemSmellingBad, ItemSmellingGood,
    ItemBroomMopping, ItemBroomSword, ItemBrushingTeeth, ItemBubbleGumBlue, ItemBubbleGumPink, ItemCheckoutConveyor,
    ItemDough, ItemEatingBig, ItemEatingSmall, ItemExtinguisher, ItemLathering, ItemPouring, ItemScrubbing, ItemShake,
    ItemShampooing, ItemShoppingCart, ItemShowing, ItemSoap, ItemTyping, PetHold, ItemDrinkBig, ItemToothpaste,
    PetPetting, ItemBubbleGumRed, ItemBubbleGumYellow, ItemBubbleGumBlueFull, ItemBubbleGumPinkFull,
    ItemBubbleGumYellowFull, ItemBubbleGumRedFull, ItemPhoneSelfie, EyeLenses, EyeLensesUnpack, FaceSticker,
    FaceStickerUnpack, FlatIronSelf, HairBrushOther, HairCurlerOther, HairCurlerSelf, HairDryerOther, HairDryerSelf,
    MakeUpSponge, Mascara, WashingHair, HairClipperBeard, HairClipperOther, HairClipperSelf, MakeupBrush, ScissorsOther,
    ScissorsSelf, ShavingCream, SprayingWater, FlatIronOther, LongSword, LongSwordHandle, PetPettingGround,
    DrawingOnEyebrows, HairBrushSelf, Lipstick, MakeupBrushPalette, PerfumeSprayOther, PerfumeSpraySelf, RemovingMakeUp,
    TestSpraySmellBad, TestSpraySmellGood, ItemPhoneTalking, ItemReadingPaper, ItemPouringBig, ItemEatUnpack,
    ItemBigHold, ItemFoodReach, ItemEatingBigFull, ItemDrinkingBigFull, ItemDrinkingFull, ItemEatingSmallFull,
    ShoppingCartHard, SittingDriving, ForkliftStand, ItemThrow, ItemDrop, BoomBox, BroomDance, BroomHorse, CandleBlow,
    CleaningBrush, CreamSprayingMouth, DeskMirror, EatingWithCutlery, ExtinguisherEmpty, FryingPan, HandheldGameConsole,
    Juggling, LaptopHoldType, LiftingWeights, OuijaBoard, RollingPin, Screwdriver, ShavingBrush, Showering,
    SingingMedium, SlicingTap, SoccerBall, Sponge, TrophyDisplay, TypingAngry, ToiletPlunger, GivingFlowers,
    PlayingWithToy, WavingFlag, Calc, Compass, Magic8Ball, MagicWand, MagnifyingGlass, Microscope, PillowFight,
    PlasmaBall, PouringFlask, Writing, Stopwatch, UsingFilmClapper, PlayingPurpleGuitar, PlayingDrums,
    PlayingBlackGuitar, PlayingHarp, PlayingViolin, PlayingTriangle, PlayingUkulele, PlayingMaracas, PlayingFlute,
    PlayingSaxophone, PlayingTrumpet, Shield, HandHeldFan, PlayingElectricKeyboard, PlayingBongos,
    SingingMicrophoneStand, PlayingAcousticGuitar, Brushing, Binoculars, BoardSponge, Inspecting, PouringEyeDropper,
    Ruler, Thermometer,

    // Cutouts are 9005 to 9008, origami 9009 to 9013 and drawings 9014 to 9017, without gaps. A
    // value added at the end, 9018, falls into none of these ranges, and kLargest in the source
    // file has to move to it.
    ClayBat = 9000, ClayCirby, ClayCat, ClayDog, ClayOctopus, CutoutFigure, CutoutSnowflake, CutoutFlower, CutoutStar,
    OrigamiButterfly, OrigamiCrane, OrigamiDragon, OrigamiFox, OrigamiPlane, DrawingDog, DrawingLandscape, DrawingLily,
    DrawingSpace,
};
// clang-format on

bool IsBubbleAnimation(AnimationName name);
// False for ItemDrinkingEmpty, although its number lies between two that pass.
bool IsDrinkWithLiquidAnimation(AnimationName name);
// SittingDriving is accepted by name, since it is numbered among the items.
bool IsSittingAnimation(AnimationName name);
bool IsPaperCutoutAnimation(AnimationName name);
bool IsDrawingOnPaperAnimation(AnimationName name);
bool IsOrigamiAnimation(AnimationName name);

}  // namespace rozized

/// The values reach so high that their names are worked out only once, in the source file.
template <>
const engine::detail::EnumTable& engine::detail::TableOf<rozized::AnimationName>();
