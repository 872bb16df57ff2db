/*
 * Shows one page of a shelf at a time and swaps pages on a conveyor belt. A click on an arrow goes
 * to Switch, which places the next page beside the old one, blocks both and starts the belt. While
 * they travel, OnUpdate shrinks items leaving past one edge and grows items entering past the
 * other. The belt's callback then frees the new page, hides the old one and stops the updates. The
 * number of the open page is saved, and loading or creating the closet shows that page without the
 * belt.
 */
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/sound/sound_manager.h"
#include "items/colliders/item_colliders.h"
#include "items/model/click_handler.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/placement/line_placements.h"
#include "rooms/conveyor/conveyor_controller.h"
#include "save/components/savable_component.h"

namespace rozized {

using engine::Ref;
using engine::Vec3;

/// The mark of one page of the storage closet.
class StoragePageIndicator : public engine::Component {
public:
    static void Describe(engine::Type<StoragePageIndicator>& type) {
        type.Field("activeGO", &StoragePageIndicator::activeGO).Required();
    }
    void SetState(bool isActive) { activeGO->SetActive(isActive); }

private:
    Ref<engine::Entity> activeGO;
};

/// A shelf with several pages of places: the arrows carry the shown page off on a belt and the next one in.
class StorageClosetController : public engine::Component, public ISavableComponent {
public:
    enum class ItemScaleType { ScaleIn, ScaleOut };
    // OnUpdate compares an item's whole scale with these two values to see whether it is done. The
    // z is 1 in both, since AnimateScale is given only x and y.
    static constexpr Vec3 SCALE_OUT_SIZE{0.0001f, 0.0001f, 1};
    static constexpr Vec3 SCALE_IN_SIZE{1, 1, 1};

    struct StoragePageData {
        static void Describe(engine::Type<StoragePageData>& type) {
            type.Field("placement", &StoragePageData::placement).Required();
            type.Field("indicator", &StoragePageData::indicator);
        }
        Ref<PlacementInLine> placement;
        Ref<StoragePageIndicator> indicator;
        // Set once the resting position has been recorded, which happens on the page's first use
        // in a Switch.
        bool initialPosSaved = false;
        Vec3 initialPos{};
    };
    struct StorageSaveData {
        static void Describe(engine::Type<StorageSaveData>& type) {
            type.Field("activePage", &StorageSaveData::activePage);
        }
        int activePage = 0;
    };

    static void Describe(engine::Type<StorageClosetController>& type) {
        using Self = StorageClosetController;
        type.Field("storagePages", &Self::storagePages).Required();
        type.Field("nextPageClick", &Self::nextPageClick).Required();
        type.Field("previousPageClick", &Self::previousPageClick).Required();
        type.Field("conveyorController", &Self::conveyorController).Wire(engine::Wiring::Children).Required();
        type.Field("leftPos", &Self::leftPos).Required();
        type.Field("rightPos", &Self::rightPos).Required();
        type.Field("paddingBetweenLines", &Self::paddingBetweenLines);
        type.Field("scaleInDuration", &Self::scaleInDuration);
        type.Field("scaleOutDuration", &Self::scaleOutDuration);
        type.Field("scaleInEase", &Self::scaleInEase);
        type.Field("scaleOutEase", &Self::scaleOutEase);
        type.Method("CurrentPage", &Self::CurrentPage);
        type.Method("IsAnimating", &Self::IsAnimating);
    }

    int CurrentPage() const { return currentPage; }
    bool IsAnimating() const { return isAnimating; }

    // With no readable state the closet keeps its current page. It works before or after OnCreate:
    // either OnCreate shows the loaded page, or ShowPage here replaces the one shown.
    void LoadComponentDataFromJSON(const std::string& json) override {
        saveData = ReadSavedState<StorageSaveData>(json);
        if (!saveData) return;
        // A page that the closet does not have opens the first one.
        if (saveData->activePage < 0 || saveData->activePage >= PageCount()) saveData->activePage = 0;
        currentPage = saveData->activePage;
        ShowPage(currentPage);
    }
    // Also moves the comparison point of IsModified: after this call the current page counts as
    // saved.
    std::string GetComponentDataJSON() override {
        if (!saveData) saveData = StorageSaveData{};
        saveData->activePage = currentPage;
        return engine::ToJson(*saveData);
    }
    // Unknown until a state has been loaded or written once. With page 0 saved and page 2 open it
    // is Modified, and it becomes Unmodified when GetComponentDataJSON has run.
    ComponentState IsModified() override {
        if (!saveData) return ComponentState::Unknown;
        return saveData->activePage != currentPage ? ComponentState::Modified : ComponentState::Unmodified;
    }

private:
    int PageCount() const { return static_cast<int>(storagePages.size()); }
    ItemsContainer* ContainerOf(int page) const { return storagePages[page].placement->Container(); }

    void OnCreate() override {
        ShowPage(currentPage);
        // Updates are needed only while the belt runs; Switch turns them on and its callback turns
        // them off.
        SetUpdating(false);
        nextPageClick->OnClick.Add(WhileEnabled(this), &StorageClosetController::OpenNextPage);
        previousPageClick->OnClick.Add(WhileEnabled(this), &StorageClosetController::OpenPreviousPage);
        for (const StoragePageData& page : storagePages) {
            if (ItemsContainer* container = page.placement->Container()) {
                container->OnItemPlacementStart.Add(WhileEnabled(this), [](ItemBase&, bool onSceneStart) {
                    // Items put back as the scene starts are not the player's doing and are not
                    // counted.
                    if (!onSceneStart)
                        ZentBeaconWrapper::SendIntervalEvent(
                            {SubCategories::INTERACTIONS, Stats::ANY_ITEM_PLACED_INSIDE_STORAGE}, 5, 25);
                });
            }
        }
    }

    // Sets all pages at once, so it also tidies up whatever was shown before. Hidden pages are
    // blocked as well as inactive, and take no items.
    void ShowPage(int page) {
        for (int i = 0; i < PageCount(); ++i) {
            StoragePageData& data = storagePages[i];
            data.placement->SetBlockInteraction(i != page);
            data.placement->GetEntity().SetActive(i == page);
            if (data.indicator) data.indicator->SetState(i == page);
        }
    }

    void OpenNextPage() { Switch(ConveyorDirection::Right, currentPage + 1); }
    void OpenPreviousPage() { Switch(ConveyorDirection::Left, currentPage - 1); }

    void RememberPosition(StoragePageData& page) {
        // Only the first call records. Later the page may stand where the belt left it, and
        // recording that would shift its resting place.
        if (page.initialPosSaved) return;
        page.initialPos = page.placement->GetEntity().LocalPosition();
        page.initialPosSaved = true;
    }

    void Switch(ConveyorDirection direction, int target) {
        // A click during a move is dropped, as the two pages under way share the container fields
        // and the flag. With a single page there is nothing to change to.
        if (isAnimating || PageCount() < 2) return;
        // The pages form a ring. With three pages, next from page 2 gives 3 and becomes 0, and
        // previous from page 0 gives -1 and becomes 2.
        if (target >= PageCount()) target = 0;
        if (target < 0) target = PageCount() - 1;
        const int from = currentPage;
        // Changed at the start of the move, so a save made while the belt runs already holds the
        // new page.
        currentPage = target;
        isAnimating = true;
        activeDirection = direction;
        StoragePageData& next = storagePages[target];
        StoragePageData& old = storagePages[from];
        // The length of the whole move, taken from the incoming page: a width of 8 with the
        // default padding gives 10.5.
        const float distance = next.placement->Width() + paddingBetweenLines;

        // Both pages stay blocked during the move, so nothing can be placed on a moving shelf.
        next.placement->SetBlockInteraction(true);
        next.placement->GetEntity().SetActive(true);
        if (next.indicator) next.indicator->SetState(true);
        // The incoming items start out tiny, and OnUpdate grows each one as it passes the edge.
        for (ItemBase* item : ContainerOf(target)->GetItemsCopy()) item->GetEntity().SetLocalScale(SCALE_OUT_SIZE);
        // Must come before the page is moved aside, or the offset would be recorded as its resting
        // place.
        RememberPosition(next);
        // The page starts on the side the belt comes from. Moving right with a distance of 10.5,
        // it starts at -10.5 and ends at its resting place.
        const float offset = direction == ConveyorDirection::Right ? -distance : distance;
        next.placement->GetEntity().SetLocalPosition(next.initialPos + Vec3(offset, 0, 0));

        old.placement->SetBlockInteraction(true);
        old.placement->GetEntity().SetActive(true);
        if (old.indicator) old.indicator->SetState(false);
        RememberPosition(old);
        // Starting from the recorded place keeps small errors of earlier moves from adding up.
        old.placement->GetEntity().SetLocalPosition(old.initialPos);

        oldContainer = ContainerOf(from);
        newContainer = ContainerOf(target);
        // Copied as Refs for the callback, which runs after the local references of this method
        // have ended.
        const Ref<PlacementInLine> newPlacement = next.placement, oldPlacement = old.placement;
        conveyorController->MoveDistance(direction, distance,
                                         {&next.placement->GetEntity(), &old.placement->GetEntity()},
                                         [this, newPlacement, oldPlacement] {
                                             newPlacement->SetBlockInteraction(false);
                                             oldPlacement->SetBlockInteraction(true);
                                             // Hidden only now, because the old page has to be
                                             // seen travelling off.
                                             oldPlacement->GetEntity().SetActive(false);
                                             isAnimating = false;
                                             SetUpdating(false);
                                         });
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_RewardAreaStorageConveyor, GetEntity());
        SetUpdating(true);
    }

    void OnUpdate() override {
        if (!isAnimating) return;
        const bool right = activeDirection == ConveyorDirection::Right;
        const float leftX = leftPos->Position().x, rightX = rightPos->Position().x;
        // Uses the leading edge of the item. Moving right with half width 0.5 and rightX 4, an
        // outgoing item at 3.6 reaches 4.1 and shrinks. With leftX -4, an incoming one at -4.4
        // reaches -3.9 and grows. Moving left mirrors this with x - w and the points swapped.
        const auto cross = [&](ItemsContainer* container, bool outgoing) {
            if (!container) return;
            for (ItemBase* item : container->GetItemsCopy()) {
                // An item already scaling is left to finish; otherwise its animation would start
                // over on each update.
                if (item->IsAnimatingScale()) continue;
                // Without a collider the half width is 0, and the item's position alone decides.
                const auto* bounds =
                    item->GetEntity().GetComponentInChildren<BoundsCollider>(engine::Inactive::Include);
                const float w = bounds ? bounds->GetHalfWidth(false) : 0;
                const float x = item->Position().x;
                const bool crossed =
                    right ? (outgoing ? x + w > rightX : x + w > leftX) : (outgoing ? x - w < leftX : x - w < rightX);
                if (!crossed) continue;
                const Vec3 target = outgoing ? SCALE_OUT_SIZE : SCALE_IN_SIZE;
                // Items that have reached their size are passed over, so each is animated once per
                // crossing.
                if (item->GetEntity().LocalScale() == target) continue;
                item->AnimateScale(engine::Vec2(target), outgoing ? scaleOutDuration : scaleInDuration,
                                   outgoing ? scaleOutEase : scaleInEase);
            }
        };
        cross(oldContainer, true);
        cross(newContainer, false);
    }

    std::vector<StoragePageData> storagePages;
    Ref<ClickHandler> nextPageClick, previousPageClick;
    Ref<ConveyorController> conveyorController;
    Ref<engine::Entity> leftPos, rightPos;
    float paddingBetweenLines = 2.5f;
    float scaleInDuration = 0.15f, scaleOutDuration = 0.15f;
    engine::Ease scaleInEase = engine::Ease::InQuad, scaleOutEase = engine::Ease::OutQuad;

    // During a move this is already the page coming in.
    int currentPage = 0;
    bool isAnimating = false;
    ConveyorDirection activeDirection = ConveyorDirection::Left;
    Ref<ItemsContainer> oldContainer, newContainer;
    std::optional<StorageSaveData> saveData;
};

ENGINE_REGISTER(StoragePageIndicator);
ENGINE_REGISTER(StorageClosetController);

}  // namespace rozized
