#pragma once

#include "items/saving/avatars_bar.h"
#include "platform/scene/singleton_behaviour.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace rozized {

class AvatarSlotPlacement;
class SavableAvatar;
class SpriteButton;
struct AvatarSceneInfo;

/// The look of a page's indicator.
struct PageButtonData {
    static void Describe(engine::Type<PageButtonData>& type);

    engine::Ref<SpriteButton> pageButton;
    engine::Ref<engine::Sprite> selectedSprite;
    engine::Ref<engine::Sprite> unselectedSprite;
    bool isFavoritePage = false;
};

struct AvatarsPage {
    std::vector<engine::Ref<SavableAvatar>> avatars;
    PageButtonData pageButtonData;
};

/// Deals the avatars of the selection bar into pages: first the favourite pages, of those that the player has made,
/// then the pages of the preset characters.
class AvatarsPageController : public engine::SingletonBehaviour<AvatarsPageController>, public IAvatarsBarPages {
public:
    static constexpr float PAGE_POSITION_Y = -2;
    static constexpr float PAGE_INDICATOR_SPACING = 0.72f;
    static constexpr engine::Color COLOR_UNSELECTED = engine::Color::FromBytes(90, 49, 121);

    static void Describe(engine::Type<AvatarsPageController>& type);
    /// "Avatar_" and a number.
    static bool IsPlayerCreatedCharacter(std::string_view avatarID);

    /// Puts the arrows at these local positions; the room between them sets the capacity of a page.
    void InitUI(float left, float right);
    void InitPages(std::vector<SavableAvatar*> avatars);
    int PageCapacity() const { return pageCapacity; }
    int PageCount() const { return static_cast<int>(pages.size()); }

    std::vector<SavableAvatar*> CurrentPageAvatars();
    void SortCurrentPageByPosition();
    /// Opens the page that takes the avatar: the current one if that is of its kind, making room if it must.
    void TryAddAvatarToSamePage(SavableAvatar& avatar);
    void RemoveAvatarFromPage(const SavableAvatar& avatar);

    void TryShowPageSelection();
    void HidePageSelection() { SetPageSelectionActive(false); }

    /// Sorts the entries of the avatars on the pages into page order; the others keep their places.
    void UpdateSceneAvatarsDataOrder(std::vector<AvatarSceneInfo>& avatarsData) const;
    void OrderAvatars(std::vector<AvatarSceneInfo>& entries) const override { UpdateSceneAvatarsDataOrder(entries); }

private:
    using PagePtr = std::shared_ptr<AvatarsPage>;

    void OnCreate() override;

    /// Null when there are no pages.
    PagePtr CurrentPage();
    int IndexOf(const PagePtr& page) const;
    bool HasRoom(const AvatarsPage& page) const { return std::ssize(page.avatars) < pageCapacity; }
    /// The first of its kind that has room, or a new one.
    PagePtr PageWithRoom(bool favorite);
    PagePtr AddNewPage(bool favorite);
    void RemovePage(int index);
    void RefillPages();
    void OpenPage(const PagePtr& page);
    void TurnPage(int step);

    void AlignPageIndicators();
    void UpdateIndicatorColors();
    void SetPageSelectionActive(bool active);

    engine::Ref<SpriteButton> arrowLeft, arrowRight;
    engine::Ref<AvatarSlotPlacement> avatarSlotPlacement;
    engine::Ref<engine::SpriteRenderer> pagesPanel;
    PageButtonData favPageButtonData, pageButtonData;

    int pageCapacity = 1;
    float middleX = 0;
    std::vector<PagePtr> pages;
    PagePtr currentPage;
};

}  // namespace rozized
