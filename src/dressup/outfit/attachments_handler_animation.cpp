/*
 * Manages the skins that animations add to the clothes, in one set for items and one for emotions.
 * Each set also lists the clothing categories to leave out while it is in force. The two update
 * calls replace a whole set, while the others add or remove skins within one; the result shows
 * once RefreshSkeleton merges the sets.
 */
#include "dressup/outfit/attachments_handler.h"
#include "foundation/helpers/collection_extensions.h"
#include "foundation/logging/log.h"
#include "items/avatars/animation_data.h"
#include "platform/skeleton/puppet.h"

namespace rozized {

using CollectionExtensions::Contains;
using engine::Skin;

bool AttachmentsHandler::AnimationSkinsData::Has(std::string_view skinName) const {
    return std::ranges::find(skins, skinName, &Skin::Name) != skins.end();
}

// Either set is enough to hide a category: with Mouth in both, dropping it from one still leaves
// it hidden.
bool AttachmentsHandler::IsExcluded(Category category) const {
    return Contains(itemSkinsData.excluded, category) || Contains(emotionSkinsData.excluded, category);
}

const Skin* AttachmentsHandler::FindSkin(const std::string& skinName) const {
    const Skin* skin = skeletonAnimation->GetRig().FindSkin(skinName);
    if (!skin) engine::LogError(skinName + " skin is null", this);
    return skin;
}

void AttachmentsHandler::UpdateAnimationSkinsList(AnimationSkinsData& set, const std::vector<std::string>& skinNames,
                                                  const std::vector<Category>& excludedCategories) {
    // The old set goes as a whole; names that the rig lacks are logged and skipped.
    set = {{}, excludedCategories};
    for (const std::string& name : skinNames) {
        if (const Skin* skin = FindSkin(name)) set.skins.push_back(skin);
    }
    RefreshSkeleton();
}

void AttachmentsHandler::UpdateItemSkins(const std::vector<std::string>& skinNames,
                                         const std::vector<Category>& excludedCategories) {
    UpdateAnimationSkinsList(itemSkinsData, skinNames, excludedCategories);
}

void AttachmentsHandler::UpdateEmotionSkins(const std::vector<std::string>& skinNames,
                                            const std::vector<Category>& excludedCategories) {
    UpdateAnimationSkinsList(emotionSkinsData, skinNames, excludedCategories);
}

bool AttachmentsHandler::AddItemSkin(const std::string& skinName, bool refreshSkeleton,
                                     const std::vector<std::string>& previousSkins) {
    // A skin that is already there ends the call before previousSkins are taken out.
    if (itemSkinsData.Has(skinName)) return false;
    const Skin* added = FindSkin(skinName);
    if (!added) return false;

    itemSkinsData.skins.push_back(added);
    // The first condition drops the default skin when another is added, but spares it when it is
    // itself the one being added: default plus a cup skin leaves the cup.
    std::erase_if(itemSkinsData.skins, [&](const Skin* skin) {
        return (skin != added && skin->Name() == DEFAULT_ITEM_SKIN) || Contains(previousSkins, skin->Name());
    });
    if (refreshSkeleton) RefreshSkeleton();
    return true;
}

void AttachmentsHandler::RemoveItemSkin(const std::string& skinName, bool refreshSkeleton) {
    Log::Message("RemoveItemSkin " + skinName, Colors::lightRed, LogArea::AvatarSkins);
    std::erase_if(itemSkinsData.skins, [&](const Skin* skin) { return skin->Name() == skinName; });
    if (!refreshSkeleton) return;
    // Bones are reset only along with a refresh; a caller that passes false leaves them as they
    // are.
    skeletonAnimation->GetFigure().ResetBones();
    RefreshSkeleton();
}

void AttachmentsHandler::SetDefaultMouthSkin() {
    const auto isMouth = [](const Skin* skin) { return engine::Contains(skin->Name(), "mouth"); };
    // With no mouth skin to remove, the exclusion stays as it is too.
    if (std::erase_if(emotionSkinsData.skins, isMouth) == 0) return;
    Log::Message("SetDefaultMouthSkin", Colors::lightGreen, LogArea::AvatarSkins);
    std::erase(emotionSkinsData.excluded, Category::Mouth);
    RefreshSkeleton();
}

void AttachmentsHandler::TryEnableCustomMouth(const AnimationData& data) {
    std::vector<Category>& excluded = emotionSkinsData.excluded;
    if (!Contains(excluded, Category::Mouth)) excluded.push_back(Category::Mouth);

    const std::size_t before = emotionSkinsData.skins.size();
    for (const std::string& name : data.SkinNames) {
        // The set is searched first, so a repeated name is neither added twice nor looked up in
        // the rig.
        const Skin* skin = emotionSkinsData.Has(name) ? nullptr : FindSkin(name);
        if (!skin) continue;
        Log::Message("Add SkinData " + name + " ", Colors::lightGreen, LogArea::AvatarSkins);
        emotionSkinsData.skins.push_back(skin);
    }
    if (emotionSkinsData.skins.size() > before) RefreshSkeleton();
}

}  // namespace rozized
