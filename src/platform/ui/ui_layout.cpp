/*
 * Arranges active children in cells by writing their anchors and anchored positions. `Apply` makes
 * each column as wide as its widest child and each row as high as its tallest, resizes the object
 * itself if `fit` is on, then walks the cells from the top left. UiRect runs it when it arranges
 * children, so a resize made here leads back to it.
 */
#include "platform/ui/ui_layout.h"

#include <numeric>

#include "platform/ui/ui_rect.h"

namespace engine {

ENGINE_REGISTER(UiLayout);

namespace {

// Needs at least one length, since the count is unsigned and one is taken from it for the gaps.
float Span(const std::vector<float>& lengths, float gap) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f) + gap * static_cast<float>(lengths.size() - 1);
}

}  // namespace

void UiLayout::Describe(Type<UiLayout>& type) {
    type.Field("flow", &UiLayout::flow);
    type.Field("spacing", &UiLayout::spacing);
    type.Field("padding", &UiLayout::padding);
    type.Field("align", &UiLayout::align);
    type.Field("columns", &UiLayout::columns);
    type.Field("fit", &UiLayout::fit);
    type.Shorthand("flow");
}

int UiLayout::ColumnCount(const std::vector<UiRect*>& children, float width) const {
    if (flow == Flow::Row) return static_cast<int>(children.size());
    if (flow == Flow::Column) return 1;
    // The first child stands for all in a grid. At least 1 keeps the division below from dividing
    // by zero.
    const float pitch = std::max(children.front()->ExtraSize().x + spacing.x, 1.0f);
    // The last column needs no gap, so one is added to the room: width 340, padding 10, spacing 10
    // and children of 100 give 330 / 110 = 3 columns.
    const int wanted = columns > 0 ? columns : static_cast<int>((width - 2 * padding.x + spacing.x) / pitch);
    return Clamp(wanted, 1, static_cast<int>(children.size()));
}

void UiLayout::Apply() {
    // Fitting resizes the object, which arranges it again.
    if (applying) return;
    std::vector<UiRect*> children;
    for (Entity* child : GetEntity().Children()) {
        if (auto* rect = child->GetComponent<UiRect>(); rect && child->IsActiveSelf()) children.push_back(rect);
    }
    if (children.empty()) return;
    applying = true;

    Vec2 room = UiRect::AreaOf(GetEntity()).Size();
    const std::size_t across = ColumnCount(children, room.x);
    // Rows are rounded up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    std::vector<float> widths(across), heights((children.size() + across - 1) / across);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // `ExtraSize` is the whole size here, because both anchors are put on one point below.
        widths[i % across] = std::max(widths[i % across], children[i]->ExtraSize().x);
        heights[i / across] = std::max(heights[i / across], children[i]->ExtraSize().y);
    }

    const Vec2 needed = Vec2(Span(widths, spacing.x), Span(heights, spacing.y)) + 2.0f * padding;
    if (auto* own = GetComponent<UiRect>(); own && fit) {
        const int axis = flow == Flow::Row ? 0 : 1;
        room[axis] = needed[axis];
        own->SetSize(room);
    }

    // Measured from the top left corner, downwards.
    const Vec2 gather(align.x, 1 - align.y);
    // When the children need more than there is, this goes negative and the overflow is shared by
    // `align`: 60 too many at 0.5 starts 30 outside.
    const Vec2 start = padding + (room - needed) * gather;
    Vec2 corner = start;
    for (std::size_t i = 0; i < children.size(); ++i) {
        UiRect& child = *children[i];
        const Vec2 cell(widths[i % across], heights[i / across]);
        const Vec2 size = child.ExtraSize();
        // In a cell of 100, a centred child of 60 with its pivot in the middle gets 20 + 30 = 50
        // from the cell's corner.
        const Vec2 pivot = corner + (cell - size) * gather + size * Vec2(child.Pivot().x, 1 - child.Pivot().y);
        constexpr Vec2 kTopLeft(0, 1);
        if (child.GetAnchors().min != kTopLeft || child.GetAnchors().max != kTopLeft) {
            child.SetAnchors({kTopLeft, kTopLeft});
        }
        // Written only on a change, as each setter refreshes the child. A child whose entity was
        // moved by hand differs too, and is put back.
        if (child.AnchoredPosition() != Vec2(pivot.x, -pivot.y)) child.SetAnchoredPosition({pivot.x, -pivot.y});

        corner.x += cell.x + spacing.x;
        if ((i + 1) % across == 0) corner = {start.x, corner.y + cell.y + spacing.y};
    }
    applying = false;
}

}  // namespace engine
