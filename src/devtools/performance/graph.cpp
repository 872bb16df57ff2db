/*
 * Plots a figure over time as a line in front of stacked coloured value bands, with legends beside
 * and below them. Graph::Init sorts the bands by value, highest first, and gives copies to the
 * background and to the line; both walk them in reverse, so from the bottom up. Samples enter
 * through Graph::AddValue, become heights in RecalculateValue and push the stored points left as
 * time passes. The bands are painted as UI, while the line is drawn from the frame's overlay
 * event, relative to the corners of the rect it was given. Samples that arrive before Init are
 * dropped, since the line has no points until then.
 */
#include "devtools/performance/graph.h"

#include "platform/render/batcher.h"
#include "platform/render/frame.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_rect.h"

namespace rozized {
namespace {

void FillRect(engine::UiPainter& painter, const engine::Rect& rect, engine::Color color) {
    painter.AddQuad(static_cast<const engine::Sprite*>(nullptr),
                    engine::Batcher::MakeQuad(engine::Mat4(1), rect, {{0, 0}, {1, 1}}, color));
}

// The background's height, the line's scale and the graph's own height all come from this sum, so
// they agree. No bands give 0.
int TotalSize(const std::vector<GraphVerticalSection>& sections) {
    int total = 0;
    for (const GraphVerticalSection& section : sections) total += section.size;
    return total;
}

}  // namespace

ENGINE_REGISTER(BackgroundRenderer);
ENGINE_REGISTER(UILineRenderer);
ENGINE_REGISTER(Graph);

// textElement is left out because UpdateVerticalLegend fills it at run time.
void GraphVerticalSection::Describe(engine::Type<GraphVerticalSection>& type) {
    type.Field("color", &GraphVerticalSection::color);
    type.Field("indicatorColor", &GraphVerticalSection::indicatorColor);
    type.Field("size", &GraphVerticalSection::size);
    type.Field("value", &GraphVerticalSection::value);
}

// The bands are not a field here: Graph::Init hands them over, and it also overwrites
// secondsToSave with its own.
void BackgroundRenderer::Describe(engine::Type<BackgroundRenderer>& type) {
    type.Base<engine::UiGraphic>();
    type.Field("horizontalSection", &BackgroundRenderer::horizontalSection);
    type.Field("textPrefab", &BackgroundRenderer::textPrefab);
    type.Field("secondsToSave", &BackgroundRenderer::secondsToSave);
}

void BackgroundRenderer::SetSections(const std::vector<GraphVerticalSection>& value) { sections = value; }

void BackgroundRenderer::SetSecondsToSave(float seconds) { secondsToSave = seconds; }

// Makes the rect as tall as the bands together and keeps its width, so that one unit of band size
// is one unit of height in Paint. The sections must be set first.
void BackgroundRenderer::UpdateSize() {
    if (auto* rect = GetComponent<engine::UiRect>()) {
        rect->SetSize({rect->Size().x, static_cast<float>(TotalSize(sections))});
    }
}

// Stacks the bands from the bottom edge up. The reverse walk starts with the lowest value, as the
// list is sorted highest first.
void BackgroundRenderer::Paint(engine::UiPainter& painter, const engine::Rect& area) {
    float bottom = area.min.y;
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        const float top = bottom + static_cast<float>(section->size);
        FillRect(painter, {{area.min.x, bottom}, {area.max.x, top}}, section->color);
        bottom = top;
    }
}

// Creates a label for a band once and keeps it in this renderer's own copy of the section, so a
// repeated call moves the labels instead of adding more. SetSections replaces that copy and the
// label references with it.
void BackgroundRenderer::UpdateVerticalLegend() {
    float height = 0;
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        height += static_cast<float>(section->size);
        if (!section->textElement && textPrefab)
            section->textElement = &textPrefab.Instantiate({.parent = &GetEntity()});
        if (!section->textElement) continue;
        engine::UiLabel& label = *section->textElement;
        auto* rect = label.GetComponent<engine::UiRect>();
        if (rect) {
            rect->SetAnchors({{0, 0}, {0, 0}});
            // For a label with a centred pivot, its right edge ends 6 units left of the bands and
            // its top meets the band's top. Bands of 100 and 50, counted from the bottom, with
            // labels 20 high give y = 90 and 140.
            rect->SetAnchoredPosition({-rect->Size().x / 2 - 6, height - rect->Size().y / 2});
        }
        label.SetText(std::to_string(section->value));
    }
}

// Spreads the labels evenly from the oldest time at the left to now at the right. Four labels on a
// width of 300 with 60 seconds stand at 0, 100, 200 and 300 and read -60s, -40s, -20s and -0s.
// Fractions of a second are cut off. SetSecondsToSave has to come first.
void BackgroundRenderer::UpdateHorizontalLegend() {
    const std::size_t count = horizontalSection.size();
    if (count == 0) return;
    const float width = engine::UiRect::AreaOf(GetEntity()).Size().x;
    // One label stands at the start; a division by no gaps would put it nowhere.
    const float gaps = static_cast<float>(std::max<std::size_t>(count - 1, 1));
    for (std::size_t i = 0; i < count; ++i) {
        // An empty entry still takes up its place, so the other labels keep their positions and
        // times.
        if (!horizontalSection[i]) continue;
        engine::UiLabel& label = *horizontalSection[i];
        if (auto* rect = label.GetComponent<engine::UiRect>()) {
            rect->SetAnchors({{0, 0}, {0, 0}});
            rect->SetAnchoredPosition({static_cast<float>(i) * width / gaps, -rect->Size().y / 2});
        }
        label.SetText(
            fmt::format("-{}s", static_cast<int>(secondsToSave - static_cast<float>(i) * secondsToSave / gaps)));
    }
}

void UILineRenderer::Describe(engine::Type<UILineRenderer>& type) {
    type.Field("dataLength", &UILineRenderer::dataLength);
    type.Field("lineWidth", &UILineRenderer::lineWidth);
    type.Field("color", &UILineRenderer::color);
    type.Field("startValue", &UILineRenderer::startValue);
    type.Field("parentRectTransform", &UILineRenderer::parentRectTransform);
}

// Fixes the number of points, their spacing and the time each one stands for. An area passed in
// wins over the configured rect, and the parent's rect is the last resort. With none of them the
// corners stay as they were.
void UILineRenderer::Init(float secondsToSave, engine::UiRect* area) {
    if (area) parentRectTransform = area;
    if (!parentRectTransform && GetEntity().Parent()) {
        parentRectTransform = GetEntity().Parent()->GetComponent<engine::UiRect>();
    }
    // At least two points, as the spacing below divides by dataLength - 1.
    dataLength = std::max(dataLength, 2);
    data.assign(static_cast<std::size_t>(dataLength), {0, 0});
    // Height and the spacing are read from the corners, so these must be current first.
    UpdateCorners();
    const float height = Height();
    // Starts at the top so that the first lower sample replaces it.
    minValue = height;
    // Points are counted for time and gaps for width: 60 points over 60 seconds stand for 1 second
    // each, but have 59 gaps between them.
    spaceBetweenPoints = (maxCorner.x - minCorner.x) / static_cast<float>(dataLength - 1);
    minTimeForElement = secondsToSave / static_cast<float>(dataLength);
    for (int i = 0; i < dataLength; ++i)
        data[static_cast<std::size_t>(i)] = {static_cast<float>(i) * spaceBetweenPoints, height * startValue};
    lastUpdated = engine::Time::UnscaledNow();
}

void UILineRenderer::SetSections(const std::vector<GraphVerticalSection>& value) {
    sections = value;
    totalSectionsSize = TotalSize(sections);
    // The floor of 1 keeps the division in RecalculateValue away from zero when there are no bands
    // or their values are all 0.
    maxVerticalValue = 1;
    for (const GraphVerticalSection& section : sections)
        maxVerticalValue = std::max(maxVerticalValue, float(section.value));
}

void UILineRenderer::UpdateCorners() {
    if (!parentRectTransform) return;
    const engine::Rect area = parentRectTransform->WorldRect();
    minCorner = area.min;
    maxCorner = area.max;
}

// Finds the first band from the bottom that reaches the value, then interpolates inside it. With a
// height of 150, a band up to 30 of size 100 and a band up to 60 of size 50, the value 45 passes
// the lower band (100) and lies halfway through the upper one (25), so it gives 125. This relies
// on the sections being sorted by descending value.
float UILineRenderer::RecalculateValue(float value) const {
    const float height = Height();
    if (value >= maxVerticalValue) return height;
    if (value <= 0) return 0;
    // With fewer than two bands, or no band sizes to share out the height, the scale is plainly
    // linear.
    if (sections.size() < 2 || totalSectionsSize <= 0) return value / maxVerticalValue * height;
    const auto total = static_cast<float>(totalSectionsSize);
    float below = 0, valueBelow = 0;
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        const auto bandValue = static_cast<float>(section->value);
        const auto bandSize = static_cast<float>(section->size);
        if (bandValue >= value) {
            const float span = bandValue - valueBelow;
            const float inside = span > 0 ? (value - valueBelow) / span : 0;
            return height * (below / total) + inside * height * (bandSize / total);
        }
        below += bandSize;
        valueBelow = bandValue;
    }
    // Reached only when the floor of 1 in maxVerticalValue lies above every band's value, such as
    // 0.5 against bands of value 0.
    return height;
}

// Takes a height, not a value, and returns the colour of the first band from the bottom whose top
// reaches it. With sizes 100 and 50 the lower band ends at a share of 0.67, so 125 of 150 (0.83)
// falls in the upper one. Without sections it is white.
engine::Color UILineRenderer::GetColorForGraphValue(float height) const {
    const float total = static_cast<float>(totalSectionsSize);
    const float share = Height() > 0 ? height / Height() : 0;
    float top = 0;
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        top += total > 0 ? static_cast<float>(section->size) / total : 0;
        if (top >= share) return section->indicatorColor;
    }
    return engine::Color::White();
}

// Moves the line left by as many points as time slots have passed and fills the gap at the right
// with the new height. At 1 second a point, a sample 2.5 seconds after the last accepted one
// shifts by 2 and writes the last two points.
void UILineRenderer::AddValue(float value) {
    if (data.empty()) return;
    const float height = RecalculateValue(value);
    const float now = engine::Time::UnscaledNow();
    // The upper limit leaves at least one old point in place and keeps the index arithmetic below
    // inside the vector.
    const int shift = std::clamp(static_cast<int>((now - lastUpdated) / minTimeForElement), 0, dataLength - 1);
    // A sample within the current slot is dropped, not averaged. lastUpdated stays as it is, so
    // the time keeps adding up until a slot is full.
    if (shift == 0) return;
    for (std::size_t i = 0; i + static_cast<std::size_t>(shift) < data.size(); ++i) {
        data[i].y = data[i + static_cast<std::size_t>(shift)].y;
    }
    for (std::size_t i = data.size() - static_cast<std::size_t>(shift); i < data.size(); ++i) data[i].y = height;

    // The minimum is taken from samples at first: with startValue 0, the flat starting line at
    // height 0 does not pass the next test while the samples lie higher, so it does not count as
    // the lowest point. Once real points reach the front, the test passes and the minimum is
    // searched anew, so a low that has scrolled out is forgotten.
    if (height < minValue) {
        minValue = height;
        minValueColor = GetColorForGraphValue(height);
    }
    // The lowest point, not the top band's value, which is in other units than the heights.
    if (minValue < data.front().y + 0.001f) {
        minValue = std::ranges::min(data, {}, &engine::Vec2::y).y;
        minValueColor = GetColorForGraphValue(minValue);
    }
    if (height > maxValue) {
        maxValue = height;
        maxValueColor = GetColorForGraphValue(height);
    }
    if (maxValue < data.front().y + 0.001f) {
        maxValue = std::max(std::ranges::max(data, {}, &engine::Vec2::y).y, 0.0f);
        maxValueColor = GetColorForGraphValue(maxValue);
    }
    lastUpdated = now;
}

void UILineRenderer::OnEnable() { engine::Frame::OnDrawOverlay.Add(this, &UILineRenderer::Draw); }

void UILineRenderer::OnDisable() { engine::Frame::OnDrawOverlay.Remove(this, &UILineRenderer::Draw); }

// The points are stored relative to minCorner, so refreshing the corners is enough for the line to
// follow a panel that is dragged.
void UILineRenderer::OnLateUpdate() { UpdateCorners(); }

// Draws one quad for each pair of neighbouring points. Before Init there are none, and i + 1 <
// size() also holds up for an empty vector, where size() - 1 would wrap around.
void UILineRenderer::Draw(engine::Batcher& batcher) const {
    const engine::Vec2 half(0.5f * lineWidth);
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        const engine::Vec2 p = minCorner + data[i], q = minCorner + data[i + 1];
        // A segment's end corners are the next one's start corners, so the line has no gaps at its
        // points.
        const engine::Vec2 corners[] = {p + half, p - half, q - half, q + half};
        engine::Quad quad;
        for (int c = 0; c < 4; ++c) quad[static_cast<std::size_t>(c)] = {corners[c], {0, 0}, color};
        batcher.AddQuad(static_cast<const engine::Sprite*>(nullptr), quad);
    }
}

void Graph::Describe(engine::Type<Graph>& type) {
    type.Base<engine::UiGraphic>();
    type.Field("sections", &Graph::sections);
    type.Field("backgroundRenderer", &Graph::backgroundRenderer);
    type.Field("lineRenderer", &Graph::lineRenderer);
    type.Field("secondsToSave", &Graph::secondsToSave);
    type.Field("bottomPadding", &Graph::bottomPadding);
    type.Field("useMaxValueForIndicator", &Graph::useMaxValueForIndicator);
}

// Runs its setup once; later calls return at once, so the line keeps its history.
void Graph::Init() {
    if (std::exchange(initialized, true)) return;
    // Highest value first is the order that each reverse walk over the bands depends on.
    std::ranges::sort(sections, std::greater{}, &GraphVerticalSection::value);
    // The order matters: the sections come before the size and the value legend that read them,
    // and the seconds before the legend that prints them. The line comes last because it measures
    // the background's rect after it has its new height.
    if (backgroundRenderer) {
        backgroundRenderer->SetSections(sections);
        backgroundRenderer->UpdateSize();
        backgroundRenderer->UpdateVerticalLegend();
        backgroundRenderer->SetSecondsToSave(secondsToSave);
        backgroundRenderer->UpdateHorizontalLegend();
        if (auto* own = GetComponent<engine::UiRect>()) {
            // The padding leaves room under the bands for the seconds: bands of 150 and a padding
            // of 30 make 180.
            own->SetSize({own->Size().x, static_cast<float>(TotalSize(sections)) + bottomPadding});
        }
    }
    if (lineRenderer) {
        lineRenderer->Init(secondsToSave,
                           backgroundRenderer ? backgroundRenderer->GetComponent<engine::UiRect>() : nullptr);
        lineRenderer->SetSections(sections);
    }
}

void Graph::AddValue(float value) {
    if (lineRenderer) lineRenderer->AddValue(value);
}

// By default the band of the lowest point decides the colour, which suits a figure where low is
// bad, such as a frame rate.
engine::Color Graph::GetColorForIndicator() const {
    if (!lineRenderer) return engine::Color::White();
    return useMaxValueForIndicator ? lineRenderer->MaxValueColor() : lineRenderer->MinValueColor();
}

float Graph::GraphHeight() const { return engine::UiRect::AreaOf(GetEntity()).Size().y; }

void Graph::Paint(engine::UiPainter& painter, const engine::Rect& area) { FillRect(painter, area, GetColor()); }

}  // namespace rozized
