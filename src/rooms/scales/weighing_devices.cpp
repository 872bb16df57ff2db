#include "foundation/sound/sound_manager.h"
#include "items/containers/items_container.h"
#include "items/model/item_base.h"

namespace rozized {

using engine::Ref;
using engine::Vec3;

namespace {

int CountInside(const ItemsContainer& container) { return static_cast<int>(container.GetAllItemsInside(false).size()); }

}  // namespace

/// The science balance: it tips towards the pan with more on it, one pose for each item of difference.
class ScienceScalesControllers : public engine::Component {
public:
    static constexpr int MAX_ONE_SIDE_ANIM_COUNT = 3;

    struct ScaleAnimInfo {
        static void Describe(engine::Type<ScaleAnimInfo>& type) {
            type.Field("MainRot", &ScaleAnimInfo::MainRot);
            type.Field("LeftPos", &ScaleAnimInfo::LeftPos);
            type.Field("RightPos", &ScaleAnimInfo::RightPos);
        }
        Vec3 MainRot{}, LeftPos{}, RightPos{};
    };

    static void Describe(engine::Type<ScienceScalesControllers>& type) {
        using Self = ScienceScalesControllers;
        type.Field("leftSideContainer", &Self::leftSideContainer).Required();
        type.Field("rightSideContainer", &Self::rightSideContainer).Required();
        type.Field("animInfos", &Self::animInfos).Required();
        type.Field("animDuration", &Self::animDuration);
        type.Field("balanceObj", &Self::balanceObj).Required();
        type.Field("leftObj", &Self::leftObj).Required();
        type.Field("rightObj", &Self::rightObj).Required();
        type.Method("Pose", &Self::Pose);
    }

    int Pose() const { return latestAnim; }

private:
    void OnStart() override {
        for (ItemsContainer* pan : {leftSideContainer.Get(), rightSideContainer.Get()}) {
            pan->OnItemPlacedToChain.Add(this, [this](ItemBase&) { Apply(true); });
            pan->OnItemRemovedFromChain.Add(this, [this](ItemBase&) { Apply(true); });
        }
        // What the pans hold when the room opens shows at once.
        Apply(false);
    }

    void Apply(bool animate) {
        if (animInfos.empty()) return;
        const int index =
            std::clamp(MAX_ONE_SIDE_ANIM_COUNT + CountInside(*rightSideContainer) - CountInside(*leftSideContainer), 0,
                       static_cast<int>(animInfos.size()) - 1);
        const ScaleAnimInfo& pose = animInfos[index];
        for (engine::Tween& tween : tweens) tween.Cancel();
        if (!animate) {
            balanceObj->SetLocalEulerAngles(pose.MainRot);
            leftObj->SetLocalPosition(pose.LeftPos);
            rightObj->SetLocalPosition(pose.RightPos);
        } else {
            tweens[0] =
                engine::Tween::RotateLocal(*balanceObj, pose.MainRot, animDuration).SetEase(engine::Ease::OutElastic);
            tweens[1] =
                engine::Tween::MoveLocal(*leftObj, pose.LeftPos, animDuration).SetEase(engine::Ease::OutElastic);
            tweens[2] =
                engine::Tween::MoveLocal(*rightObj, pose.RightPos, animDuration).SetEase(engine::Ease::OutElastic);
            if (latestAnim != -1 && latestAnim != index)
                SoundManager::PlaySoundSpatial(AudioClipName::SFX_ScalesUse, GetEntity());
        }
        latestAnim = index;
    }

    Ref<ItemsContainer> leftSideContainer, rightSideContainer;
    std::vector<ScaleAnimInfo> animInfos;
    float animDuration = 0.8f;
    Ref<engine::Entity> balanceObj, leftObj, rightObj;
    int latestAnim = -1;
    std::array<engine::Tween, 3> tweens;
};

ENGINE_REGISTER(ScienceScalesControllers);

}  // namespace rozized
