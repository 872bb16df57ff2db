/*
 * Runs a draggable pop-up that shows the current frame rate and memory use as text and, when
 * expanded, as graphs. Each update writes digits into two fixed text templates and passes the text
 * with its number to an Indicator, which sets its label, feeds its graph and takes the graph's
 * colour for its image. Expanding goes from the base panel's button through the OnExpand and
 * OnCollapse hooks to the indicators, which change their own heights, and the panel then adds up
 * its children. The templates must be filled in by OnStart before a digit is written, as the
 * writers index into them.
 */
#include "devtools/performance/performance_popup.h"

#include "devtools/performance/graph.h"
#include "platform/device/device.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/ui_button.h"
#include "services/tools/zent_tools.h"

namespace rozized {
namespace {

constexpr float kPanelPadding = 50;

/// The panels lie on an overlay canvas, whose world is the screen's pixels.
engine::Vec3 PointerInWorld(const engine::Entity& entity, engine::Vec2 screenPoint) {
    // Keeps the entity's own depth, so a drag moves the panel only in x and y.
    return {screenPoint, entity.Position().z};
}

}  // namespace

ENGINE_REGISTER(ZentDragableUI);
ENGINE_REGISTER(Indicator);
ENGINE_REGISTER(PerformancePopUp);

void ZentDragableUI::Describe(engine::Type<ZentDragableUI>& type) {
    type.Field("rectTransform", &ZentDragableUI::rectTransform).Wire(engine::Wiring::Self);
    type.Field("expandCollapseButton", &ZentDragableUI::expandCollapseButton);
    type.Field("expandCollapseButtonText", &ZentDragableUI::expandCollapseButtonText);
    type.Field("rootPanel", &ZentDragableUI::rootPanel);
    type.Method("ExpandCollapse", &ZentDragableUI::ExpandCollapse);
}

void ZentDragableUI::OnCreate() {
    if (expandCollapseButton) expandCollapseButton->OnClick.Add(this, &ZentDragableUI::ExpandCollapse);
    // The panel starts collapsed, so the button offers to expand it.
    if (expandCollapseButtonText) expandCollapseButtonText->SetText(EXPAND_TEXT);
}

// The hooks run before Resize because they change the heights of the rows that Resize adds up.
void ZentDragableUI::ExpandCollapse() {
    expanded = !expanded;
    if (expandCollapseButtonText) expandCollapseButtonText->SetText(expanded ? COLLAPSE_TEXT : EXPAND_TEXT);
    if (expanded) {
        OnExpand();
    } else {
        OnCollapse();
    }
    Resize();
}

void ZentDragableUI::Resize() {
    if (!rectTransform) return;
    float height = kPanelPadding;
    // The rows that fit their content take their new heights now, not when the canvas next lays them out.
    for (engine::UiLayout* layout : GetEntity().GetComponentsInChildren<engine::UiLayout>()) layout->Apply();
    // Only direct children that are active and have a rect count: rows of 80 and 120 give 250 with
    // the padding, and a panel without such rows is 50 high.
    for (const engine::Entity* child : GetEntity().Children()) {
        const auto* rect = child->GetComponent<engine::UiRect>();
        if (child->IsActiveSelf() && rect) height += rect->Size().y;
    }
    rectTransform->SetSize({rectTransform->Size().x, height});
}

// Remembers where the panel was gripped, so it does not jump to the pointer. A panel at (300, 400)
// gripped at (280, 390) has the offset (20, 10), and a pointer at (380, 390) then puts it at (400,
// 400).
void ZentDragableUI::OnBeginDrag(const engine::PointerEvent& event) {
    offset = GetEntity().Position() - PointerInWorld(GetEntity(), event.position);
}

void ZentDragableUI::OnDrag(const engine::PointerEvent& event) {
    GetEntity().SetPosition(PointerInWorld(GetEntity(), event.position) + offset);
}

void Indicator::Describe(engine::Type<Indicator>& type) {
    type.Field("valueLabel", &Indicator::valueLabel).Required();
    type.Field("image", &Indicator::image);
    type.Field("graph", &Indicator::graph);
    type.Field("rectTransform", &Indicator::rectTransform).Wire(engine::Wiring::Self);
}

void Indicator::OnStart() {
    if (rectTransform) size = rectTransform->Size();
    // Graph does not set itself up on start; it takes no samples until this call.
    if (graph) graph->Init();
}

// The graph gets the value before its colour is asked for, so the image reflects the newest
// accepted sample. Without a graph only the text changes.
void Indicator::SetValue(std::string_view characters, float value) {
    valueLabel->SetText(characters);
    if (!graph) return;
    graph->AddValue(value);
    if (image) image->SetColor(graph->GetColorForIndicator());
}

// For a caller that picks the colour itself; the graph gets no sample.
void Indicator::SetValue(engine::Color color, const std::string& text) {
    valueLabel->SetText(text);
    if (image) image->SetColor(color);
}

void Indicator::Resize(bool expand) {
    if (!graph || !rectTransform) return;
    // Without this check a second Expand in a row would add the graph's height again.
    if (graph->GetEntity().IsActiveSelf() == expand) return;
    graph->GetEntity().SetActive(expand);
    // Measured after the graph's entity has been switched. A row of 60 with a graph of 180 grows
    // to 240 and shrinks back to 60.
    const float height = graph->GraphHeight();
    rectTransform->SetSize({rectTransform->Size().x, rectTransform->Size().y + (expand ? height : -height)});
}

void PerformancePopUp::Describe(engine::Type<PerformancePopUp>& type) {
    type.Base<ZentDragableUI>();
    type.Field("frameIndicator", &PerformancePopUp::frameIndicator).Required();
    type.Field("memoryIndicator", &PerformancePopUp::memoryIndicator).Required();
    type.Field("closeButton", &PerformancePopUp::closeButton).Required();
}

void PerformancePopUp::OnCreate() {
    // This override replaces the base's OnCreate, so without the call the expand button would have
    // no handler and no text.
    ZentDragableUI::OnCreate();
    closeButton->OnClick.Add(this, &PerformancePopUp::Close);
}

// Hides the panel before raising the event, so listeners find it already inactive.
void PerformancePopUp::Close() {
    GetEntity().SetActive(false);
    OnClosed.Raise();
}

// For 347 and place 10 it gives '4'. Digits above the place are ignored, and the value must not be
// negative, or the character would fall outside '0' to '9'.
char PerformancePopUp::GetPlace(int value, int place, bool showZero) {
    const int digit = value / place % 10;
    return digit == 0 && !showZero ? ' ' : static_cast<char>('0' + digit);
}

// Overwrites characters in place, so the buffer must already hold at + width of them. In 5 places,
// 742 becomes two blanks and 742, and 0 becomes four blanks and 0. A number that is too long loses
// its leading digits: 123456 reads 23456. Negative values are written as 0.
void PerformancePopUp::WriteNumber(std::string& buffer, std::size_t at, int width, int value) {
    value = std::max(value, 0);
    int place = 1;
    for (int i = 1; i < width; ++i) place *= 10;
    bool seen = false;
    for (int i = 0; i < width; ++i, place /= 10) {
        const bool last = i == width - 1;
        // Once a digit has been written, later zeros show too, as in 1024; the last place shows
        // even for 0.
        const char character = GetPlace(value, place, seen || last);
        seen |= character != ' ';
        buffer[at + static_cast<std::size_t>(i)] = character;
    }
}

void PerformancePopUp::OnStart() {
    totalMemory = engine::Device::TotalMemoryMegabytes();
    frameData = "FPS: ___";
    // The positions of the blanks are fixed in the code: used memory from 8, total from 19, and
    // the percentage at 29, 30 and 32 around the point at 31.
    memoryData = "Memory: _____ MB / _____ MB (__._ %)";
    UpdateMaxMemory();
}

void PerformancePopUp::UpdateMaxMemory() {
    totalMemory = ZentTools::GetTotalAvailableMemory();
    // A query that fails reads as nothing rather than as a row of digits.
    WriteNumber(memoryData, 19, 5, std::max(totalMemory, 0));
}

// Takes the rate from the last frame alone, cut to a whole number: 0.0167 s gives 59. A frame of
// no length gives 0. Only the hundreds may be blank, so 7 reads as a blank and 07.
void PerformancePopUp::UpdateFPS() {
    const float frame = engine::Time::UnscaledDelta();
    fps = frame > 0 ? static_cast<int>(1 / frame) : 0;
    frameData[5] = GetPlace(fps, 100, false);
    frameData[6] = GetPlace(fps, 10, true);
    frameData[7] = GetPlace(fps, 1, true);
}

void PerformancePopUp::UpdateCurrentMemory() {
    const int used = std::max(ZentTools::GetCurrentlyUsedMemory(), 0);
    WriteNumber(memoryData, 8, 5, used);
    // Holds a fraction, not a percentage, and is 0 when the total is unknown.
    percent = totalMemory > 0 ? static_cast<float>(used) / static_cast<float>(totalMemory) : 0;
    // In thousandths, so that the last digit is the one after the point: 1500 of 4000 MB is 0.375,
    // then 375, shown as 37.5.
    const int share = static_cast<int>(percent * 1000);
    memoryData[29] = GetPlace(share, 100, false);
    memoryData[30] = GetPlace(share, 10, true);
    memoryData[32] = GetPlace(share, 1, true);
}

// The texts and numbers are refreshed before they are handed on. The memory graph receives a
// percentage, so its bands are measured in percent and not in megabytes.
void PerformancePopUp::OnUpdate() {
    UpdateFPS();
    UpdateCurrentMemory();
    frameIndicator->SetValue(frameData, static_cast<float>(fps));
    memoryIndicator->SetValue(memoryData, percent * 100);
}

// Called by ExpandCollapse before it resizes the panel, so both rows have their new heights by
// then.
void PerformancePopUp::OnExpand() {
    frameIndicator->Expand();
    memoryIndicator->Expand();
}

void PerformancePopUp::OnCollapse() {
    frameIndicator->Collapse();
    memoryIndicator->Collapse();
}

}  // namespace rozized
