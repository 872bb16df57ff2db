#pragma once

#include "items/avatars/animation_vocabulary.h"
#include "platform/engine.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace rozized {

namespace picker {
class CategoriesController;
}

/// Remembers the picker's page for each category, and shows it as a row of dots.
class PagesController : public engine::Component {
public:
    static void Describe(engine::Type<PagesController>& type);

    int PagesCount() const { return pagesCount; }
    /// Of the current category.
    int CurrentPageID() const;
    /// Wraps round at both ends.
    void IncreasePageID(int value);
    /// Sets the number of pages of the current category, and keeps its page among them.
    void ActivatePageController(int count);
    void ResetCurrentPageID(AnimatedBodyPart hand);

private:
    void ShowDots();

    /// The first is content; the others are copies of it.
    std::vector<engine::Ref<engine::SpriteRenderer>> pageIndicators;
    engine::Ref<engine::SpriteRenderer> pagesPanel;
    engine::Ref<engine::Sprite> inactiveSprite;
    engine::Ref<engine::Sprite> activeSprite;
    engine::Ref<picker::CategoriesController> categoriesController;

    std::map<AnimationCategory, int> selectedPages;
    int pagesCount = 0;
};

}  // namespace rozized
