/*
 * Turns the definitions on the item, emote and social tracks into skin updates on the avatar's
 * outfit. The last emote applied is remembered until OnEmoteAnimationEnd, so ShowEmotion can
 * rebuild the emotion skins from it whenever talking starts or ends. Item skins take a separate
 * path and do not touch that memory.
 */
#include "avatar/animation/animation_skins_controller.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/body/outfit.h"
#include "avatar/definitions/animations_data.h"
#include "avatar/hands/avatar_items_controller.h"

namespace rozized {

void AnimationSkinsController::ApplyAnimationSkins(AnimationData& data) {
    if (data.TrackName == TrackName::Item) {
        const std::vector plain{animationController.GetAvatarItemsController().DefaultItemSkinName()};
        animationController.GetOutfit().UpdateItemSkins(data.SkinNames.empty() ? plain : data.SkinNames,
                                                        data.ExcludedCategories);
    } else if (data.TrackName == TrackName::Emote || data.TrackName == TrackName::Social) {
        if (data.TrackName == TrackName::Emote) activeEmotionsAnimation = &data;
        // Reads the controller's flag, so for a Social definition the flag must be up before this
        // call, or the talking skin is not added.
        ShowEmotion(animationController.IsSocialAnimationPlaying());
    }
}

void AnimationSkinsController::UpdateMouthSkin(bool isSocialAnimationPlaying, TrackName track) {
    IOutfit& outfit = animationController.GetOutfit();
    if (isSocialAnimationPlaying) {
        // Talking takes the mouth whichever track is passed; otherwise only the item track resets
        // it.
        outfit.TryEnableCustomMouth(*AnimationsDataManager::GetAnimationsData().SocialAnimationData());
    } else if (track == TrackName::Item) {
        outfit.SetDefaultMouthSkin();
    }
}

void AnimationSkinsController::TryEnableEmoteMouth() {
    IOutfit& outfit = animationController.GetOutfit();
    if (const auto* emotion = animationController.GetActiveAnimationData(TrackName::Emote)) {
        outfit.TryEnableCustomMouth(*emotion);
    }
    outfit.UpdateFlippedAttachments();
}

void AnimationSkinsController::OnEmoteAnimationEnd() {
    // Cleared first, or ShowEmotion would put the ended emote's skins back.
    activeEmotionsAnimation = nullptr;
    ShowEmotion(animationController.IsSocialAnimationPlaying());
}

// Passes false instead of reading the controller's flag, so the result does not depend on when
// that flag is lowered.
void AnimationSkinsController::OnSocialAnimationEnd() { ShowEmotion(false); }

void AnimationSkinsController::ShowEmotion(bool talking) {
    std::vector<std::string> skins;
    std::vector<Category> excluded;
    if (activeEmotionsAnimation) {
        skins = activeEmotionsAnimation->SkinNames;
        excluded = activeEmotionsAnimation->ExcludedCategories;
    }
    if (talking) {
        // Edits a copy, so the definition keeps its names. Skins "mouth_smile" and "eyes_happy"
        // become "eyes_happy" plus the social skin.
        std::erase_if(skins, [](const std::string& name) { return engine::Contains(name, "mouth"); });
        skins.push_back(AnimationsDataManager::GetAnimationsData().SocialAnimationSkinName());
        excluded.push_back(Category::Mouth);
    }
    animationController.GetOutfit().UpdateEmotionSkins(skins, excluded);
}

}  // namespace rozized
