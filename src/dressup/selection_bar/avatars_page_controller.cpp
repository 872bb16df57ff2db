/*
 * Deals avatars into pages of limited size, gives each page an indicator button and switches
 * between the pages. InitUI has to come before InitPages, since it computes the capacity by which
 * pages are filled. Player-made and preset avatars never share a page, and both dropping and
 * refilling keep to that. Opening a page hides the avatars of the old one and leaves it to the
 * slot placement to position and show the new ones. The order within the pages can then be carried
 * over to a list of scene entries.
 */
#include "dressup/selection_bar/avatars_page_controller.h"

#include "avatar/saving/savable_avatar.h"
#include "dressup/roster/avatar_roster.h"
#include "dressup/selection_bar/avatar_slot_placement.h"
#include "foundation/ui/sprite_button.h"
#include "items/saving/avatars_scene_data.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

ENGINE_REGISTER(AvatarsPageController);

namespace {

constexpr float kPanelMargin = 1.08f;

bool IsFavorite(const SavableAvatar& avatar) {
    return AvatarsPageController::IsPlayerCreatedCharacter(avatar.InstanceID());
}

}  // namespace

void PageButtonData::Describe(engine::Type<PageButtonData>& type) {
    type.Field("pageButton", &PageButtonData::pageButton).Required();
    type.Field("selectedSprite", &PageButtonData::selectedSprite).Required();
    type.Field("unselectedSprite", &PageButtonData::unselectedSprite).Required();
    type.Field("isFavoritePage", &PageButtonData::isFavoritePage);
}

void AvatarsPageController::Describe(engine::Type<AvatarsPageController>& type) {
    type.Field("arrowLeft", &AvatarsPageController::arrowLeft).Required();
    type.Field("arrowRight", &AvatarsPageController::arrowRight).Required();
    type.Field("avatarSlotPlacement", &AvatarsPageController::avatarSlotPlacement).Wire(engine::Wiring::Nearby);
    type.Field("pagesPanel", &AvatarsPageController::pagesPanel).Required();
    type.Field("favPageButtonData", &AvatarsPageController::favPageButtonData).Required();
    type.Field("pageButtonData", &AvatarsPageController::pageButtonData).Required();
}

bool AvatarsPageController::IsPlayerCreatedCharacter(std::string_view avatarID) {
    return AvatarSceneInfo::IsPlayerCreated(avatarID);
}

void AvatarsPageController::OnCreate() {
    SingletonBehaviour::OnCreate();
    if (IsInstance()) Answer(*this);
    arrowLeft->OnClick.Add(this, [this] { TurnPage(-1); });
    arrowRight->OnClick.Add(this, [this] { TurnPage(1); });
}

void AvatarsPageController::InitUI(float left, float right) {
    arrowLeft->GetEntity().SetLocalPosition({left, 0, 0});
    arrowRight->GetEntity().SetLocalPosition({right, 0, 0});
    middleX = (left + right) / 2;
    // The fraction is cut off, so a room of 15 holds three avatars of width 4. At least 1 is kept:
    // with 0 no page would ever have room, and each avatar would get a new page.
    pageCapacity = std::max(1, static_cast<int>((right - left) / AvatarSlotPlacement::AVATAR_WIDTH));
}

void AvatarsPageController::InitPages(std::vector<SavableAvatar*> avatars) {
    const std::string selected = AvatarRoster::SelectedID();
    std::ranges::stable_sort(avatars, {}, [&](const SavableAvatar* avatar) {
        // The selected avatar comes first if it is a favourite, then the other favourites, then
        // the presets. A selected preset gets no precedence, and ties keep the order they came in.
        return !IsFavorite(*avatar) ? 2 : avatar->InstanceID() != selected ? 1 : 0;
    });
    for (SavableAvatar* avatar : avatars) {
        const PagePtr page = PageWithRoom(IsFavorite(*avatar));
        page->avatars.emplace_back(avatar);
        // Only the first page starts out visible. It stays the first while dealing, because
        // favourites are dealt before presets and a new page is still empty when it is sorted in.
        if (page != pages.front()) avatar->GetEntity().SetActive(false);
    }
}

AvatarsPageController::PagePtr AvatarsPageController::CurrentPage() {
    // Falls back to the first page when none was chosen yet or the chosen one has been removed, so
    // other methods ask here instead of reading the field.
    if (IndexOf(currentPage) < 0) currentPage = pages.empty() ? nullptr : pages.front();
    return currentPage;
}

int AvatarsPageController::IndexOf(const PagePtr& page) const {
    const auto found = std::ranges::find(pages, page);
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

std::vector<SavableAvatar*> AvatarsPageController::CurrentPageAvatars() {
    const PagePtr page = CurrentPage();
    if (!page) return {};
    std::erase(page->avatars, nullptr);
    return {page->avatars.begin(), page->avatars.end()};
}

void AvatarsPageController::SortCurrentPageByPosition() {
    // This call also settles currentPage and drops null avatars, which the sort below relies on.
    if (CurrentPageAvatars().empty()) return;
    std::ranges::stable_sort(currentPage->avatars, {}, [](const auto& avatar) { return avatar->Position().x; });
}

void AvatarsPageController::TryAddAvatarToSamePage(SavableAvatar& avatar) {
    const bool favorite = IsFavorite(avatar);
    PagePtr page = CurrentPage();
    if (page && page->pageButtonData.isFavoritePage == favorite && !HasRoom(*page)) {
        // With a capacity of 3 and a page of A, B, C, dropping D moves C to the start of another
        // page of that kind and hides it, which leaves A, B, D. A full page is never its own
        // overflow, as PageWithRoom skips it.
        auto& overflow = PageWithRoom(favorite)->avatars;
        overflow.insert(overflow.begin(), page->avatars.back());
        overflow.front()->GetEntity().SetActive(false);
        page->avatars.pop_back();
    } else {
        page = PageWithRoom(favorite);
        // Opened before the avatar is added, so that the alignment this sets off does not place
        // the one being dropped.
        OpenPage(page);
    }
    page->avatars.emplace_back(&avatar);
}

void AvatarsPageController::RemoveAvatarFromPage(const SavableAvatar& avatar) {
    for (int index = 0; index < PageCount(); ++index) {
        if (std::erase(pages[index]->avatars, &avatar) == 0) continue;
        // The last remaining page is kept even when empty.
        if (pages[index]->avatars.empty() && PageCount() > 1) {
            const int before = IndexOf(CurrentPage()) - 1;
            // Chosen before the removal, which redraws the indicators and asks for the current
            // page. If the third page empties while it is open, the second one opens; from the
            // first, null leads to the new first page.
            currentPage = before >= 0 ? pages[before] : nullptr;
            RemovePage(index);
        }
        break;
    }
    RefillPages();
}

void AvatarsPageController::RefillPages() {
    for (int index = 0; index + 1 < PageCount(); ++index) {
        const PagePtr page = pages[index];
        // With a capacity of 3, pages of 2, 3 and 1 become 3, 2, 1 and then 3 and 3, and the
        // emptied third is removed. The next page is looked up afresh each round, since RemovePage
        // may just have dropped it.
        while (HasRoom(*page) && index + 1 < PageCount()) {
            AvatarsPage& next = *pages[index + 1];
            if (next.pageButtonData.isFavoritePage != page->pageButtonData.isFavoritePage || next.avatars.empty())
                break;
            page->avatars.push_back(next.avatars.front());
            next.avatars.erase(next.avatars.begin());
            if (next.avatars.empty()) RemovePage(index + 1);
        }
    }
}

AvatarsPageController::PagePtr AvatarsPageController::PageWithRoom(bool favorite) {
    const auto found = std::ranges::find_if(
        pages, [&](const PagePtr& page) { return page->pageButtonData.isFavoritePage == favorite && HasRoom(*page); });
    return found != pages.end() ? *found : AddNewPage(favorite);
}

AvatarsPageController::PagePtr AvatarsPageController::AddNewPage(bool favorite) {
    auto page = std::make_shared<AvatarsPage>();
    page->pageButtonData = favorite ? favPageButtonData : pageButtonData;
    auto& button = page->pageButtonData.pageButton;
    // The page holds its own copy of the button data, so putting the clone in it leaves the
    // template untouched.
    button = &engine::Instantiate(*button, {.parent = button->GetEntity().Parent(), .active = true});
    // A weak pointer, so that the button's callback does not keep a removed page alive.
    button->OnClick.Add(this, [this, weak = std::weak_ptr(page)] {
        if (const PagePtr tapped = weak.lock()) OpenPage(tapped);
    });
    pages.push_back(page);

    // Favourite pages first, and fuller pages before emptier ones, so the new page lands at the
    // end of its kind. Indices can shift here, which is why pages are passed around as pointers.
    std::ranges::stable_sort(pages, std::greater(), [](const PagePtr& each) {
        return std::pair(each->pageButtonData.isFavoritePage, each->avatars.size());
    });
    AlignPageIndicators();
    return page;
}

void AvatarsPageController::RemovePage(int index) {
    // The button goes first, because the page that refers to it is erased next.
    engine::Destroy(pages[index]->pageButtonData.pageButton->GetEntity());
    pages.erase(pages.begin() + index);
    AlignPageIndicators();
}

void AvatarsPageController::OpenPage(const PagePtr& page) {
    if (page == CurrentPage()) return;
    // Must run before the switch, while CurrentPageAvatars still answers for the old page.
    for (SavableAvatar* avatar : CurrentPageAvatars()) avatar->GetEntity().SetActive(false);
    currentPage = page;
    avatarSlotPlacement->TryAlignAvatars(nullptr, {}, false);
    UpdateIndicatorColors();
}

void AvatarsPageController::TurnPage(int step) {
    // Adding the count keeps the left side of % from going negative: from the first of three
    // pages, a step of -1 gives (0 - 1 + 3) % 3 = 2, the last.
    if (!pages.empty()) OpenPage(pages[(IndexOf(CurrentPage()) + step + PageCount()) % PageCount()]);
}

void AvatarsPageController::AlignPageIndicators() {
    // Three pages span 1.44, so their indicators stand at -0.72, 0 and 0.72 from the middle, on a
    // panel 2.52 wide.
    const float span = PAGE_INDICATOR_SPACING * static_cast<float>(PageCount() - 1);
    float x = middleX - span / 2;
    for (const PagePtr& page : pages) {
        page->pageButtonData.pageButton->GetEntity().SetLocalPosition({x, PAGE_POSITION_Y, 0});
        x += PAGE_INDICATOR_SPACING;
    }

    engine::Entity& panel = pagesPanel->GetEntity();
    panel.SetActive(PageCount() > 1);
    panel.SetLocalPosition({middleX, PAGE_POSITION_Y, panel.LocalPosition().z});
    pagesPanel->SetSize({span + kPanelMargin, pagesPanel->Size().y});
    UpdateIndicatorColors();
}

void AvatarsPageController::UpdateIndicatorColors() {
    const PagePtr shown = CurrentPage();
    for (const PagePtr& page : pages) {
        const PageButtonData& look = page->pageButtonData;
        engine::SpriteRenderer& sprite = *look.pageButton->GetSpriteRenderer();
        sprite.SetSprite(page == shown ? look.selectedSprite : look.unselectedSprite);
        sprite.SetColor(page == shown ? engine::Color::White() : COLOR_UNSELECTED);
    }
}

void AvatarsPageController::TryShowPageSelection() {
    // A single page needs neither arrows nor an indicator.
    SetPageSelectionActive(PageCount() > 1);
    UpdateIndicatorColors();
}

void AvatarsPageController::SetPageSelectionActive(bool active) {
    arrowLeft->GetEntity().SetActive(active);
    arrowRight->GetEntity().SetActive(active);
    for (const PagePtr& page : pages) page->pageButtonData.pageButton->GetEntity().SetActive(active);
}

void AvatarsPageController::UpdateSceneAvatarsDataOrder(std::vector<AvatarSceneInfo>& avatarsData) const {
    std::unordered_map<std::string, std::size_t> rank;
    for (const PagePtr& page : pages) {
        for (const auto& avatar : page->avatars) {
            // The size before insertion serves as the rank, so ranks count up in page order; a
            // repeated ID keeps its first one.
            if (avatar) rank.emplace(avatar->InstanceID(), rank.size());
        }
    }

    std::vector<AvatarSceneInfo> onPages;
    const auto isOnPage = [&](const AvatarSceneInfo& entry) { return rank.contains(entry.avatarID); };
    std::ranges::copy_if(avatarsData, std::back_inserter(onPages), isOnPage);
    std::ranges::stable_sort(onPages, {}, [&](const AvatarSceneInfo& entry) { return rank.at(entry.avatarID); });
    // Only the places held by entries on pages are refilled: with pages a, b, the list X, b, Y, a
    // becomes X, a, Y, b. There are as many such places as sorted entries, so the iterator does
    // not run past the end.
    auto next = onPages.begin();
    for (AvatarSceneInfo& entry : avatarsData) {
        if (isOnPage(entry)) entry = *next++;
    }
}

}  // namespace rozized
