/*
 * Turns the pages of a book when its halves are tapped and keeps the open page in the save.
 * Loading and starting both lead to Initialize, which takes the page from pageData and shows its
 * idle loop. A tap goes to TurnPageForward or TurnPageBack, which name the animation, and on to
 * Flip; the end of that animation calls ShowIdlePage. These steps share isFlipping, which keeps
 * two flips from overlapping.
 */
#include "foundation/animation/animations_controller.h"
#include "foundation/sound/sound_manager.h"
#include "items/model/click_handler.h"
#include "save/components/savable_component.h"

namespace rozized {

using engine::Ref;

/// The bakery's recipe book: its right half turns a page on, its left half back, and it stays open where it was left.
class BakeryBookController : public engine::Component, public ISavableComponent {
public:
    static constexpr int MIN_PAGE_NUMBER = 1;
    static constexpr int MAX_PAGE_NUMBER = 3;
    static constexpr int PAGE_NUMBER_DECREASE = -1;
    static constexpr int PAGE_NUMBER_INCREASE = 1;
    static constexpr const char* FLIP_BACK_ANIM_PREFIX = "flip_back_";
    static constexpr const char* FLIP_FORWARD_ANIM_PREFIX = "flip_forward_";
    static constexpr const char* FLIP_ANIM_MIDDLE_PART = "_to_";
    static constexpr const char* PAGE_IDLE_ANIM_PREFIX = "page_";
    static constexpr const char* PAGE_IDLE_ANIM_SUFFIX = "_idle";

    struct PageData {
        static void Describe(engine::Type<PageData>& type) { type.Field("page", &PageData::page); }
        int page = MIN_PAGE_NUMBER;
    };

    static void Describe(engine::Type<BakeryBookController>& type) {
        using Self = BakeryBookController;
        type.Field("leftSideClickHandler", &Self::leftSideClickHandler).Required();
        type.Field("rightSideClickHandler", &Self::rightSideClickHandler).Required();
        type.Field("bookAnimController", &Self::bookAnimController).Wire(engine::Wiring::Children).Required();
        type.Method("CurrentPage", &Self::CurrentPage);
    }

    int CurrentPage() const { return currentPage; }

    void LoadComponentDataFromJSON(const std::string& json) override {
        pageData = ReadSavedState<PageData>(json);
        // A page outside the book opens it at the start.
        if (pageData && (pageData->page < MIN_PAGE_NUMBER || pageData->page > MAX_PAGE_NUMBER)) pageData.reset();
        Initialize();
    }
    std::string GetComponentDataJSON() override { return pageData ? engine::ToJson(*pageData) : ""; }
    ComponentState IsModified() override { return ComponentState::Unknown; }

private:
    // Two digits with a leading zero, as the animation names need: page 2 gives "02", so its idle
    // animation is "page_02_idle".
    static std::string PageText(int page) { return fmt::format("{:02}", page); }

    void OnStart() override {
        leftSideClickHandler->OnClick.Add(this, &BakeryBookController::TurnPageBack);
        rightSideClickHandler->OnClick.Add(this, &BakeryBookController::TurnPageForward);
        Initialize();
    }

    void Initialize() {
        // Without a usable record the book starts at page 1. A record loaded earlier is kept, so
        // OnStart does not undo it.
        if (!pageData) pageData = PageData{};
        currentPage = pageData->page;
        ShowIdlePage();
    }

    void ShowIdlePage() {
        bookAnimController->SetAnimation(PAGE_IDLE_ANIM_PREFIX + PageText(currentPage) + PAGE_IDLE_ANIM_SUFFIX, 0, true)
            .SetLoop();
        // Flip sets this flag and only this line clears it, so taps are ignored until the idle
        // page is back.
        isFlipping = false;
    }

    void TurnPageForward() {
        // On page 3 a tap does nothing. From page 2 the name becomes "flip_forward_02_to_03"; it
        // is built before Flip changes currentPage, so it still starts with the page being left.
        if (isFlipping || currentPage > MAX_PAGE_NUMBER - 1) return;
        Flip(PAGE_NUMBER_INCREASE, FLIP_FORWARD_ANIM_PREFIX + PageText(currentPage) + FLIP_ANIM_MIDDLE_PART +
                                       PageText(currentPage + PAGE_NUMBER_INCREASE));
    }

    void TurnPageBack() {
        if (isFlipping || currentPage <= MIN_PAGE_NUMBER) return;
        Flip(PAGE_NUMBER_DECREASE, FLIP_BACK_ANIM_PREFIX + PageText(currentPage) + FLIP_ANIM_MIDDLE_PART +
                                       PageText(currentPage + PAGE_NUMBER_DECREASE));
    }

    void Flip(int change, const std::string& animation) {
        isFlipping = true;
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_ObjectPickUpGeneric, Position());
        currentPage += change;
        // The new page is recorded before the animation ends, so a save made in mid-flip holds the
        // page being turned to.
        pageData->page = currentPage;
        bookAnimController->SetAnimation(animation, 0).SetOnComplete(this, [this] { ShowIdlePage(); });
    }

    Ref<ClickHandler> leftSideClickHandler, rightSideClickHandler;
    Ref<AnimationsController> bookAnimController;
    std::optional<PageData> pageData;
    int currentPage = MIN_PAGE_NUMBER;
    bool isFlipping = false;
};

ENGINE_REGISTER(BakeryBookController);

}  // namespace rozized
