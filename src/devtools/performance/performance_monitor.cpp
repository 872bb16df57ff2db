/*
 * Shows each frame's duration as a column in a strip that scrolls left, with the frame rate as
 * text at the top of the screen. The component placed in a scene only serves as a carrier of
 * settings: OnStart builds a persistent canvas with a second component, copies the settings to it
 * and destroys itself. In each update that component refreshes the rate, writes one column into
 * the current texture and moves both images by one unit. Those last two steps have to stay in
 * lockstep, as that is what keeps the newest column at the strip's right edge.
 */
#include "devtools/performance/performance_monitor.h"

#include "platform/input/input.h"
#include "platform/render/frame.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/text/overlay_text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace rozized {

ENGINE_REGISTER(PerformanceMonitor);

void PerformanceMonitor::Describe(engine::Type<PerformanceMonitor>& type) {
    type.Field("maxDeltaTime", &PerformanceMonitor::maxDeltaTime);
    type.Field("fpsUpdateRate", &PerformanceMonitor::fpsUpdateRate);
    type.Field("maxMsCount", &PerformanceMonitor::maxMsCount);
    type.Method("Fps", &PerformanceMonitor::Fps);
    type.Method("GraphShown", &PerformanceMonitor::GraphShown);
    type.Method("Column", &PerformanceMonitor::Column);
}

// Scales linearly, cuts off fractions and caps at the full height: with a maximum of 0.1 s and 600
// rows, 0.0167 s fills 100 rows and 0.25 s fills all 600. The result lies within 0 to height,
// which DrawColumn needs for its fill.
int PerformanceMonitor::FilledRows(float delta, float maxDelta, int height) {
    if (maxDelta <= 0 || delta <= 0) return 0;
    return std::min(static_cast<int>(delta * static_cast<float>(height) / maxDelta), height);
}

// False as well before Build has made the mask.
bool PerformanceMonitor::GraphShown() const { return mask && mask->IsActiveSelf(); }

void PerformanceMonitor::OnStart() {
    // Build has set this flag on the persistent component. Without the check, that component would
    // find itself in `made` and destroy itself.
    if (created) return;
    // One strip for the whole run: a scene entered again, or a second component, finds it made already.
    static engine::Ref<PerformanceMonitor> made;
    if (made) return engine::DestroyComponent(*this);
    const engine::Vec2i screen = engine::Application::ScreenSize();
    engine::Entity& canvas =
        engine::InstantiateYaml(fmt::format("Canvas: {{order: 2800, size: [{}, {}]}}\n", screen.x, screen.y));
    canvas.SetName("PerformanceMonitorCanvas");
    GetEntity().SetParent(nullptr);
    engine::Scenes::MakePersistent(canvas);
    auto& fresh = canvas.AddComponent<PerformanceMonitor>();
    fresh.maxDeltaTime = maxDeltaTime;
    fresh.fpsUpdateRate = fpsUpdateRate;
    // At least one column, since this number gives the textures their width and height.
    fresh.maxMsCount = std::max(maxMsCount, 1);
    fresh.Build();
    made = &fresh;
    engine::DestroyComponent(*this);
}

// Makes the clipping mask, two blank textures and an image for each. Needs maxMsCount to be final,
// because the sizes and the scrolling depend on it.
void PerformanceMonitor::Build() {
    created = true;
    const engine::Vec2i screen = engine::Application::ScreenSize();
    // One column for each frame and two rows for each column: 300 gives textures of 300 by 600,
    // which the mask's vertical scale of 0.15 shows 90 units high.
    const int width = maxMsCount;
    const int height = 2 * maxMsCount;
    // The mask shows one strip's width; the two strips take turns, side by side, sliding left under it.
    engine::Entity& clip = engine::InstantiateYaml(
        fmt::format("UiRect: {{anchor: BottomLeft, pivot: [0, 0], position: [{}, {}], size: [{}, {}]}}\n"
                    "UiClip:\nscale: [1, 0.15, 1]\n",
                    static_cast<int>(static_cast<float>(screen.x) * 0.025f) + maxMsCount / 2,
                    static_cast<int>(static_cast<float>(screen.y) * 0.025f) + maxMsCount / 4, width, height),
        &GetEntity());
    clip.SetName("Mask");
    mask = &clip;
    const engine::Pixel background = engine::Pixel::From(backgroundColor);
    texture1 = std::make_shared<engine::Texture>(engine::Vec2i{width, height}, background);
    texture2 = std::make_shared<engine::Texture>(engine::Vec2i{width, height}, background);
    for (const auto& texture : {texture1, texture2}) texture->SetFilter(engine::Texture::Filter::Point);
    sprite1 = engine::Sprite::Create(texture1, {0, 0}, 1);
    sprite2 = engine::Sprite::Create(texture2, {0, 0}, 1);
    // Places a strip as a child of the mask, so its x counts from the mask's left edge.
    const auto image = [&](engine::Sprite& sprite, int x) -> engine::UiImage* {
        engine::Entity& raw = engine::InstantiateYaml(
            fmt::format("UiRect: {{anchor: BottomLeft, pivot: [0, 0], position: [{}, 0], size: [{}, {}]}}"
                        "\nUiImage: {{}}\n",
                        x, width, height),
            &clip);
        raw.SetName("RawImage");
        auto* shown = raw.GetComponent<engine::UiImage>();
        shown->SetSprite(&sprite);
        return shown;
    };
    rawImage1 = image(*sprite1, 0);
    rawImage2 = image(*sprite2, width);
    // Drawing starts in the strip that waits just outside the mask on the right. Its column 0
    // slides in at the right edge in the same frame that it is written, while the blank first
    // strip moves out to the left.
    currentTexture = texture2.get();
}

// The scene's own component registers too, but Draw ignores it because it was never built.
void PerformanceMonitor::OnEnable() { engine::Frame::OnDrawOverlay.Add(this, &PerformanceMonitor::Draw); }

void PerformanceMonitor::OnDisable() { engine::Frame::OnDrawOverlay.Remove(this, &PerformanceMonitor::Draw); }

// Measures and draws even while the strip is hidden, so the history has no hole when it is shown
// again.
void PerformanceMonitor::OnUpdate() {
    if (!created || !currentTexture) return;
    const float delta = engine::Time::UnscaledDelta();
    RefreshFps(delta);
    DrawColumn();
    MoveImages();
    // On a screen of 1000 by 2000 the corner covers x up to 120 and y from 1870. The press toggles
    // only the mask; the frame rate text stays.
    if (engine::Input::WasPrimaryPressed()) {
        const engine::Vec2 at = engine::Input::PrimaryPosition();
        const engine::Vec2i screen = engine::Application::ScreenSize();
        // Screen positions count from the bottom: the top left corner is high y.
        if (at.x <= 0.12f * static_cast<float>(screen.x) && at.y >= 0.935f * static_cast<float>(screen.y)) {
            mask->SetActive(!mask->IsActiveSelf());
        }
    }
}

// Averages over a period instead of showing each frame's rate, which would flicker. A
// fpsUpdateRate of 2 gives periods of half a second, and a rate of 0 or less falls back to one
// second. Until the first period is over the rate reads 0.
void PerformanceMonitor::RefreshFps(float delta) {
    ++frameCount;
    deltaTime += delta;
    const float period = fpsUpdateRate > 0 ? 1 / fpsUpdateRate : 1;
    if (deltaTime > period) {
        fps = static_cast<float>(frameCount) / deltaTime;
        deltaTime -= period;
        frameCount = 0;
    }
}

void PerformanceMonitor::DrawColumn() {
    const int height = currentTexture->Size().y;
    const int filled = FilledRows(engine::Time::UnscaledDelta(), maxDeltaTime, height);
    // The whole column is written, background included, which wipes what the texture held from its
    // last turn.
    std::vector<engine::Pixel> column(static_cast<std::size_t>(height), engine::Pixel::From(backgroundColor));
    std::fill_n(column.begin(), filled, engine::Pixel::From({0, 1, 0, 1}));
    currentTexture->SetPixels({msCount, 0}, {1, height}, column);
    // After the last column the other texture takes over. By then its image has just been moved
    // back to the right of the mask by MoveImages in the same update.
    if (++msCount >= maxMsCount) {
        msCount = 0;
        currentTexture = currentTexture == texture1.get() ? texture2.get() : texture1.get();
    }
}

void PerformanceMonitor::MoveImages() const {
    for (engine::UiImage* image : {rawImage1.Get(), rawImage2.Get()}) {
        if (!image) continue;
        auto& rect = *image->GetEntity().GetComponent<engine::UiRect>();
        engine::Vec2 position = rect.AnchoredPosition() - engine::Vec2{1, 0};
        // With 300 columns, an image that arrives at -300 jumps to 300 just as the other arrives
        // at 0, so the two stay edge to edge.
        if (position.x <= -static_cast<float>(maxMsCount)) position = {static_cast<float>(maxMsCount), 0};
        rect.SetAnchoredPosition(position);
    }
}

// Reads the screen size on each call, so the text follows a change of resolution. A height of 1500
// gives text of size 100 in an area from y = 1370 to 1500.
void PerformanceMonitor::Draw(engine::Batcher& batcher) const {
    if (!created) return;
    const engine::Vec2i screen = engine::Application::ScreenSize();
    const float size = std::floor(static_cast<float>(screen.y) / 15);
    // The label's top edge is the screen's.
    const engine::Rect area{{0, static_cast<float>(screen.y) - static_cast<float>(screen.y) / 50 - size},
                            {static_cast<float>(screen.x), static_cast<float>(screen.y)}};
    engine::DrawOverlayText(batcher, fmt::format("{:.1f} fps", fps), area, size, false, {0, 0, 0.5f, 1}, {0, 1});
}

}  // namespace rozized
