/*
 * Keeps a growing pool of buttons and one checkmark that moves between them. Init has to come
 * first, because Show copies the first button and every button takes its click handler from Init.
 * Buttons are never removed, so an index stays with its button for good.
 */
#include "dressup/color_tools/palette_button_row.h"

#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {

void PaletteButtonRow::Init(engine::UiButton& first, engine::Entity& mark,
                            std::function<void(std::size_t)> clickHandler) {
    checkmark = &mark;
    // Adopt copies this handler into the button's listener, so it has to be set before the first
    // button is adopted.
    onClick = std::move(clickHandler);
    Adopt(first);
}

void PaletteButtonRow::Adopt(engine::UiButton& button) {
    // The pool's size before the insertion is the index the button is about to get: the first is
    // 0, the next 1.
    button.OnClick.Add(button, [handler = onClick, index = pool.size()] { handler(index); });
    pool.emplace_back(&button);
}

void PaletteButtonRow::Show(std::size_t count) {
    while (pool.size() < count) {
        engine::Entity* row = pool.front()->GetEntity().Parent();
        // Or the copy might carry one of its own.
        checkmark->SetActive(false);
        checkmark->SetParent(row);
        Adopt(engine::Instantiate(*pool.front(), {.parent = row}));
    }
    for (std::size_t i = 0; i < pool.size(); ++i) pool[i]->GetEntity().SetActive(i < count);
}

void PaletteButtonRow::SetCheckmark(std::size_t index) {
    // The index has to be below the pool's size; it is not checked here.
    checkmark->SetParent(&pool[index]->GetEntity(), engine::Keep::LocalPose);
    checkmark->SetLocalScale({1, 1, 1});
    checkmark->GetComponent<engine::UiRect>()->SetAnchoredPosition({0, 0});
    checkmark->SetActive(true);
}

}  // namespace rozized
