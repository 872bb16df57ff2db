/*
 * Animates two gift visuals: an icon that springs from nothing to its own scale, and a marker that
 * follows the intro state and the gift timer. Each state change drops the old countdown, then
 * shows the marker if a gift is ready on the map and hides it otherwise, with a new countdown if
 * the map is showing.
 */
#include "platform/core/log.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "shell/map/intro_manager.h"
#include "stations/rewards/rewards_data_manager.h"

namespace rozized {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

/// Springs into view.
class MainMapGiftIconScale : public engine::Component {
public:
    static void Describe(engine::Type<MainMapGiftIconScale>& type) {
        type.Field("scaleTime", &MainMapGiftIconScale::scaleTime);
        type.Field("overshoot", &MainMapGiftIconScale::overshoot);
    }

private:
    void OnStart() override {
        // Read before the scale is zeroed, since it is the size the spring ends at.
        const Vec3 initialScale = GetEntity().LocalScale();
        GetEntity().SetLocalScale(Vec3(0));
        Tween::Scale(GetEntity(), initialScale, scaleTime).SetEase(Ease::OutElastic).SetOvershoot(overshoot);
    }

    float scaleTime = 1;
    float overshoot = 1;
};
ENGINE_REGISTER(MainMapGiftIconScale);

/// Shows a marker on the map while the rewards station has a gift ready.
class MapRewardController : public engine::Component {
public:
    static constexpr float SCALE_TIME = 0.5f;

    static void Describe(engine::Type<MapRewardController>& type) {
        type.Field("giftObject", &MapRewardController::giftObject).Required();
    }

private:
    void OnStart() override {
        IntroManager* intro = IntroManager::Instance();
        if (!intro) return engine::LogWarning("Instance was null", this);
        // The opening state was announced before this could subscribe, so it is applied by hand.
        SetupGift(intro->State());
        intro->OnIntroStateChanged.Add(this, &MapRewardController::SetupGift);
    }

    void SetupGift(IntroState state) {
        // Otherwise a countdown begun on the map could bring the marker up after the player has
        // gone back to the title.
        Stop(countdown);
        if (state != IntroState::Map) return DisableGift();
        const float wait = RewardsDataManager::TimeUntilNextGift();
        if (wait <= 0) return EnableGift();
        DisableGift();
        countdown = engine::CallLater(this, wait, [this] { EnableGift(); });
    }

    void EnableGift() {
        giftObject->SetActive(true);
        giftObject->SetLocalScale(Vec3(0));
        ScaleGiftTo(1);
    }

    void DisableGift() {
        // The marker is switched off only once it has shrunk, so the shrinking can be seen. The
        // callback holds its own reference to the gift.
        ScaleGiftTo(0).OnComplete([gift = giftObject] { gift->SetActive(false); });
    }

    Tween ScaleGiftTo(float scale) const {
        // Growing and shrinking drive the same scale, so a tween still running would fight the new
        // one.
        Tween::CancelAll(*giftObject);
        return Tween::Scale(*giftObject, Vec3(scale), SCALE_TIME).SetEase(Ease::OutQuad);
    }

    engine::Ref<engine::Entity> giftObject;
    engine::RoutineHandle countdown;
};
ENGINE_REGISTER(MapRewardController);

}  // namespace rozized
