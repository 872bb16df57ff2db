/*
 * Draws a sprite or a plain rectangle as one quad, as nine patches or as a clockwise sweep of
 * triangles. `Paint` first fits the shape to the sprite's proportions if asked, then picks one of
 * the three; a partial fill is tested before the corners, so the two do not combine.
 */
#include "platform/ui/ui_image.h"

#include <numbers>

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_rect.h"

namespace engine {

ENGINE_REGISTER(UiImage);

void UiImage::Describe(Type<UiImage>& type) {
    type.Base<UiGraphic>();
    type.Field("sprite", &UiImage::sprite);
    type.Field("material", &UiImage::material);
    type.Field("keepAspect", &UiImage::keepAspect);
    type.Field("corner", &UiImage::corner);
    type.Field("fill", &UiImage::fill);
    type.Field("fillAmount", &UiImage::fillAmount);
    type.Shorthand("sprite");
}

// Both are defined here because destroying `ownMaterial` needs the complete Material, which the
// header only declares.
UiImage::UiImage() = default;
UiImage::~UiImage() = default;

Material& UiImage::OwnMaterial() { return Material::OwnedCopy(material, ownMaterial); }

void UiImage::SetNativeSize() {
    if (auto* rect = GetComponent<UiRect>(); rect && ShownSprite()) rect->SetSize(ShownSprite()->PixelSize());
}

void UiImage::Paint(UiPainter& painter, const Rect& area) {
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    Rect shown = area;
    if (keepAspect && ShownSprite()) {
        const Vec2 size = ShownSprite()->PixelSize();
        // The smaller ratio fits both ways: a 50 by 50 sprite in an area of 200 by 100 is scaled
        // by 2 and centred.
        shown = Rect::Around(area.Center(), size * std::min(area.Size().x / size.x, area.Size().y / size.y));
    }

    if (fill != Fill::Whole && fillAmount < 1) {
        PaintSweep(painter, shown);
    } else if (corner > 0) {
        PaintSliced(painter, shown);
    } else {
        painter.AddQuad(ShownSprite(), Batcher::MakeQuad(Mat4(1), shown, {{0, 0}, {1, 1}}, GetColor()), material);
    }
}

void UiImage::PaintSliced(UiPainter& painter, const Rect& area) const {
    const Vec2 inset(std::min({corner, area.Extents().x, area.Extents().y}));
    const std::array<Vec2, 4> lines{area.min, area.min + inset, area.max - inset, area.max};
    // The two equal shares give the middle patches a uv range without width or height, so they
    // repeat the sprite's centre lines.
    constexpr std::array kShares{0.0f, 0.5f, 0.5f, 1.0f};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect patch{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            const Rect uv{{kShares[x], kShares[y]}, {kShares[x + 1], kShares[y + 1]}};
            painter.AddQuad(ShownSprite(), Batcher::MakeQuad(Mat4(1), patch, uv, GetColor()), material);
        }
    }
}

void UiImage::PaintSweep(UiPainter& painter, const Rect& area) const {
    // In eighths of a turn, clockwise from straight up; the outline has its corners at whole eighths.
    const bool around = fill == Fill::AroundFromTop;
    // The corner sweeps turn a quarter about their own corner: from the bottom left starting
    // straight up, from the top right starting straight down.
    const Vec2 hub(around ? 0.5f : fill == Fill::FromBottomLeft ? 0.0f : 1.0f);
    const float first = fill == Fill::FromTopRight ? 4 : 0;
    const float last = first + Clamp01(fillAmount) * (around ? 8 : 2);

    const auto vertex = [&](Vec2 uv) { return Vertex{area.min + area.Size() * uv, uv, GetColor()}; };
    const auto rim = [&](float eighths) {
        const float angle = eighths * std::numbers::pi_v<float> / 4;
        const Vec2 ray(std::sin(angle), std::cos(angle));
        // Dividing by the larger part pushes the ray out from the circle to the square outline:
        // one eighth around the centre gives the uv corner (1, 1).
        return vertex(hub + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * (around ? 0.5f : 1.0f));
    };
    // One triangle for each eighth, as the outline is straight within it, and a shorter last one:
    // 0.3 of a full turn ends at 2.4, which gives 0 to 1, 1 to 2 and 2 to 2.4.
    for (float from = first; from < last; ++from) {
        painter.AddTriangle(ShownSprite(), {vertex(hub), rim(from), rim(std::min(from + 1, last))}, material);
    }
}

}  // namespace engine
