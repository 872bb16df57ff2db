#pragma once

#include "platform/core/event.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/ui_graphic.h"

namespace engine {

/// Rich text in its object's area. Unlike other graphics it lets the pointer through unless content says otherwise.
class UiLabel : public UiGraphic {
public:
    static void Describe(Type<UiLabel>& type);
    UiLabel();

    const std::string& Text() const { return text; }
    /// In place: a text that changes every frame in a buffer of its own costs no allocation.
    void SetText(std::string_view value);
    float FontSize() const { return size; }
    void SetFontSize(float value);
    void SetBold(bool value);
    /// [0, 1] is the top left corner.
    void SetAlign(Vec2 value);
    void SetWrap(bool value);
    /// Off: `<` is only a character.
    void SetRichText(bool value);
    /// Draws a bar where typing would go: before the character that starts at this byte of the text. None hides it.
    void SetCaret(std::optional<std::size_t> byteIndex);
    std::optional<std::size_t> Caret() const { return caret; }

    /// The characters as they are drawn. Their corners may be moved, which lasts until the text is laid out again.
    TextLayout& Layout();
    /// Has the text laid out again when it is next needed.
    void Invalidate() { laidOutIn.reset(); }

    void Paint(UiPainter& painter, const Rect& area) override;

    /// After each new layout, before it is drawn.
    Event<TextLayout&> OnLaidOut;

private:
    void Refresh(const Rect& area);
    void PaintCaret(UiPainter& painter, const Rect& area);

    std::string text;
    float size = 56;
    bool bold = true;
    Vec2 align{0.5f};
    bool wrap = true;
    bool richText = true;
    std::optional<std::size_t> caret;
    /// Where the caret's bar stands: its left edge and baseline, for `laidOutIn`.
    std::optional<Vec2> caretPoint;

    TextLayout layout;
    std::optional<Rect> laidOutIn;
};

}  // namespace engine
