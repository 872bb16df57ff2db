/*
 * Slides the bar up while the camera moves down, and runs the suitcase lid along with it. Init
 * works out sizes and rest heights once, and the slides move between those heights.
 * ToggleSelectionBar picks the direction from isActive, which is shared by all instances and,
 * during a close, stays true until the slide has ended. The lid works through clips on track 0,
 * and events in the open and close clips tell when to show or hide the items inside. A press
 * outside the bar closes it through the same toggle.
 */
#include "dressup/selection_bar/selection_bar_controller.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "dressup/roster/avatar_roster.h"
#include "dressup/selection_bar/avatar_selection_manager.h"
#include "dressup/selection_bar/avatar_slot_placement.h"
#include "dressup/selection_bar/avatars_container.h"
#include "dressup/selection_bar/savable_avatar_selection_slot.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/drag_controller.h"
#include "items/model/click_pointer_events.h"
#include "items/saving/savable_items_manager.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/puppet.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {

ENGINE_REGISTER(SelectionBarController);

namespace {

constexpr float kCloseSpeed = 30;
constexpr float kLargestSuitcaseScale = 0.85f;
constexpr float kSuitcaseInset = 0.5f;
constexpr float kBarZ = -4;

AvatarSelectionManager& Manager() { return *AvatarSelectionManager::Instance(); }

void SetLocalY(engine::Entity& entity, float y) {
    entity.SetLocalPosition({entity.LocalPosition().x, y, entity.LocalPosition().z});
}

}  // namespace

void SelectionBarController::Describe(engine::Type<SelectionBarController>& type) {
    using Self = SelectionBarController;
    type.Field("barSpriteRenderer", &Self::barSpriteRenderer).Required();
    type.Field("barCollider2D", &Self::barCollider2D).Required();
    type.Field("groundExtentSpriteRenderer", &Self::groundExtentSpriteRenderer).Required();
    type.Field("itemsContainerSpriteRenderer", &Self::itemsContainerSpriteRenderer).Required();
    type.Field("skeletonAnimation", &Self::skeletonAnimation).Wire(engine::Wiring::Children).Required();
    type.Field("btnOpenBar", &Self::btnOpenBar).Required();
    type.Field("openBarImage", &Self::openBarImage).Required();
    type.Field("closeBarImage", &Self::closeBarImage).Required();
    type.Field("btnOpenAvatarCustomization", &Self::btnOpenAvatarCustomization).Required();
    type.Field("mainCamera", &Self::mainCamera).Wire(engine::Wiring::Parents);
    type.Field("editedAvatarParticles", &Self::editedAvatarParticles);
    type.Field("graphicRaycaster", &Self::graphicRaycaster).Required();
    type.Field("closeIdle", &Self::closeIdle).Required();
    type.Field("openIdle", &Self::openIdle).Required();
    type.Field("open", &Self::open).Required();
    type.Field("close", &Self::close).Required();
}

void SelectionBarController::OnCreate() {
    SavableItemsManager::onItemsLoaded.Add(this, &SelectionBarController::OnItemsLoaded);
}

void SelectionBarController::OnItemsLoaded() {
    // The player comes from dressing an avatar, and should see where it is.
    if (AvatarRoster::SelectedID().empty()) return;
    // Items may load before OnStart has run, and the toggle needs the heights that Init works out,
    // so Init is called here too; whichever call comes second does nothing.
    Init();
    ToggleSelectionBar();
}

void SelectionBarController::SetActive(bool active) {
    isActive = active;
    DragController::ScrollShelterTop = active ? std::optional(SELECTION_BAR_ITEM_DRAG_Y) : std::nullopt;
}

void SelectionBarController::Init() {
    // Only the first call goes on. A second layout with the bar open would take the lowered camera
    // height for the default one, and SetActive(false) would mark an open bar as closed.
    if (std::exchange(isInitialized, true)) return;
    LayOut();
    btnOpenBar->OnClick.Add(this, &SelectionBarController::ToggleSelectionBar);
    SetActive(false);
}

void SelectionBarController::LayOut() {
    const engine::Vec2 view = mainCamera->ViewBounds().Size();
    const engine::Vec2 size(view.x, WALL_HEIGHT_PERCENTAGE * view.y);
    barSpriteRenderer->SetSize(size);
    barCollider2D->SetSize(size);
    groundExtentSpriteRenderer->SetSize({view.x, groundExtentSpriteRenderer->Size().y});

    cameraDefaultY = mainCamera->GetEntity().LocalPosition().y;
    cameraShownY = cameraDefaultY - size.y;
    // With a view 20 high the bar is 5.6 high: shown it sits at (5.6 - 20) / 2 = -7.2, hidden at
    // -12.8, while the camera goes down by the same 5.6.
    barShownY = (size.y - view.y) / 2;
    barHiddenY = barShownY - size.y;
    GetEntity().SetLocalPosition({0, barHiddenY, kBarZ - mainCamera->Position().z});

    AvatarsContainer& avatars = Manager().GetAvatarsContainer();
    avatars.SetCollidersHeight(size.y);
    avatarsContainerYPosition = avatars.GetEntity().LocalPosition().y;

    const float itemsWidth = view.x * ITEMS_CONTAINER_WIDTH_PERCENTAGE;
    // In a view 20 wide the suitcase gets 5.4, so the scale is 5.4 / 10.5, about 0.51, and
    // ItemsContainerHeight about 3.5. The cap of 0.85 takes over from a view about 33 wide.
    const float scale = engine::Clamp(itemsWidth / SUITCASE_SIZE.x, 0, kLargestSuitcaseScale);
    ItemsContainerHeight = SUITCASE_SIZE.y * scale;
    skeletonAnimation->GetEntity().SetLocalScale({scale, scale, 1});
    itemsContainerSpriteRenderer->SetLocalPosition(
        {(itemsWidth - view.x) / 2 + kSuitcaseInset, ITEM_CONTAINER_Y_OFFSET, 0});
    itemsContainerSpriteRenderer->SetParent(&avatars.GetEntity());
    Manager().SizeShelves(ItemsContainerHeight);
}

void SelectionBarController::OnLateUpdate() {
    if (isActive && engine::Input::WasPrimaryPressed() && IsPressOutside()) ToggleSelectionBar();
}

bool SelectionBarController::IsPressOutside() const {
    const engine::Vec2 point = engine::Input::PrimaryPosition();
    if (!graphicRaycaster->Raycast(point).empty()) return false;
    // A press that picks something up keeps the suitcase open, so that it can go in: a press on an item, or on a
    // dispenser that gives an item under the finger that pulls from it.
    const auto picksUp = [kept = engine::LayerMask::Of({"Draggable", "UI"})](const engine::Collider* hit) {
        if (kept.Contains(hit->GetEntity().Layer())) return true;
        const auto* events = hit->GetEntity().GetComponent<ClickPointerEvents>();
        return events && events->TakesDrags();
    };
    return std::ranges::none_of(engine::Physics::OverlapPoint(mainCamera->ScreenToWorld(point)), picksUp);
}

void SelectionBarController::ToggleSelectionBar() {
    // isActive is still true while the bar goes down, so a toggle in mid-slide would start the
    // close again instead of opening.
    if (slide.IsRunning()) return;
    btnOpenBar->SetInteractable(false);
    if (isActive) {
        ToggleSelectionOff();
        SoundManager::PlaySound(AudioClipName::UI_MenuClick);
    } else {
        ShowBar();
        btnOpenAvatarCustomization->GetEntity().SetActive(true);
        ShowButtonIcon(true);
        SetActive(true);
        SoundManager::PlaySound(AudioClipName::UI_CharSelectionPopUp);
    }
}

void SelectionBarController::ToggleSelectionOff() {
    HideBar(kCloseSpeed);
    btnOpenAvatarCustomization->GetEntity().SetActive(false);
}

void SelectionBarController::HideBar(float speed) {
    CloseSuitcase();
    MoveSelectionBarDown(speed);
}

void SelectionBarController::ShowBar() {
    AvatarsContainer& avatars = Manager().GetAvatarsContainer();
    avatars.EnableInteractions(true);
    // Starts from a shut lid with no blend, whatever clip was left on the track; OpenSuitcase
    // below then replaces it, so the opening plays from a closed suitcase.
    skeletonAnimation->Tracks().Set(0, closeIdle, true)->mixDuration = 0;
    ZentBeaconWrapper::SendIntervalEvent({EventNames::PLAYER_BEHAVIOUR, Categories::CHARACTER_SELECTION,
                                          SubCategories::OPEN_TIMES, "opened_character_selection"},
                                         5, 25);
    OnShown.Raise(true);

    Manager().ShowUpItemsSelection();
    Manager().ShowInsideItems(false);
    // A hide tween still running on the container would go on pulling it down and switch the slot
    // placement off at its end.
    engine::Tween::CancelAll(avatars.GetEntity());
    SetLocalY(avatars.GetEntity(), avatarsContainerYPosition);
    avatars.SavableSlot().GetEntity().SetActive(true);
    avatars.GetAvatarSlotPlacement().GetEntity().SetActive(true);
    avatars.GetAvatarSlotPlacement().TryAlignAvatars(nullptr, editedAvatarParticles, false);

    OpenSuitcase();
    Slide(true, SHOW_BAR_ANIMATION_DURATION).SetEase(engine::Ease::OutBack).OnComplete([this] {
        btnOpenBar->SetInteractable(true);
    });
}

void SelectionBarController::MoveSelectionBarDown(float speed) {
    // The speed must be above zero. At kCloseSpeed this gives 7 / 30, about 0.23 seconds, for the
    // container and for the bar, so both arrive together.
    const float duration = HIDE_BAR_DISTANCE / speed;
    AvatarsContainer& avatars = Manager().GetAvatarsContainer();
    avatars.EnableInteractions(false);
    engine::Tween::MoveLocalY(avatars.GetEntity(), -HIDE_BAR_DISTANCE, duration).OnComplete([&avatars] {
        avatars.GetAvatarSlotPlacement().GetEntity().SetActive(false);
    });
    // State changes wait for the end of the slide: until then IsAvatarSelectionActive stays true
    // and the height limit set for drags over the open bar stays in force.
    Slide(false, duration).OnComplete([this, speed] {
        ShowButtonIcon(false);
        btnOpenBar->SetInteractable(true);
        Manager().HideDownItemsSelection(speed);
        SetActive(false);
        OnShown.Raise(false);
    });
}

engine::Tween SelectionBarController::Slide(bool shown, float duration) {
    // Starts from the present heights rather than the rest heights, so a slide that cuts off
    // another goes on without a jump. x is the bar and y the camera; one tween drives both to keep
    // them in step.
    const engine::Vec2 from(GetEntity().LocalPosition().y, mainCamera->GetEntity().LocalPosition().y);
    const engine::Vec2 to = shown ? engine::Vec2(barShownY, cameraShownY) : engine::Vec2(barHiddenY, cameraDefaultY);
    slide.Cancel();
    return slide = engine::Tween::Value(this, from, to, duration, [this](engine::Vec2 heights) {
               SetLocalY(GetEntity(), heights.x);
               SetLocalY(mainCamera->GetEntity(), heights.y);
           });
}

void SelectionBarController::ShowButtonIcon(bool isOpen) {
    openBarImage->SetEnabled(!isOpen);
    closeBarImage->SetEnabled(isOpen);
}

void SelectionBarController::ToggleSuitcaseAnimation() {
    const std::string playing = skeletonAnimation->ClipName();
    if (playing == closeIdle) OpenSuitcase();
    if (playing == openIdle) CloseSuitcase();
}

void SelectionBarController::OpenSuitcase() {
    engine::TrackPlayer& tracks = skeletonAnimation->Tracks();
    tracks.Set(0, open)->OnEvent.Add(this, [](engine::Playback&, const engine::ClipEvent& event) {
        if (event.name == "open") Manager().ShowInsideItems(true);
    });
    // Queued behind the opening clip. ToggleSuitcaseAnimation shuts the lid only once this idle is
    // the playing clip, so a tap during the opening does nothing.
    tracks.Add(0, openIdle, true);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_LuggageOpen, Position());
}

void SelectionBarController::CloseSuitcase() {
    const std::string playing = skeletonAnimation->ClipName();
    // The lid may have been shut by a tap before the bar goes down; closing it again would replay
    // the clip and its sound.
    if (playing == closeIdle || playing == close) return;
    skeletonAnimation->Tracks().Set(0, close)->OnEvent.Add(
        this, [this](engine::Playback&, const engine::ClipEvent& event) {
            if (event.name != "close") return;
            Manager().ShowInsideItems(false);
            // The idle is queued from the event, so the close clip has to raise "close": without
            // it the items stay shown and a tap can't open the lid again, as closeIdle is not
            // reached.
            skeletonAnimation->Tracks().Add(0, closeIdle, true);
            SoundManager::PlaySoundSpatial(AudioClipName::SFX_LuggageClose, Position());
        });
}

}  // namespace rozized
