#pragma once

#include "platform/engine.h"

namespace engine {
class Batcher;
class Sprite;
class Texture;
class UiImage;
}  // namespace engine

namespace rozized {

/// A frame-time strip over the game with the frame rate above it, that a scene may carry; it then stays across scene
/// changes. Each frame adds a green column as high as the frame took, against a full strip of `maxDeltaTime`. A press
/// in the top left corner of the screen shows or hides the strip.
class PerformanceMonitor : public engine::Component {
public:
    static void Describe(engine::Type<PerformanceMonitor>& type);

    float Fps() const { return fps; }
    bool GraphShown() const;
    /// The column that the next frame draws.
    int Column() const { return msCount; }
    /// Rows from the bottom of a column that a frame of this length fills.
    static int FilledRows(float deltaTime, float maxDeltaTime, int height);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Build();
    void RefreshFps(float delta);
    void DrawColumn();
    void MoveImages() const;
    void Draw(engine::Batcher& batcher) const;

    float maxDeltaTime = 0.1f;
    float fpsUpdateRate = 1;
    int maxMsCount = 300;
    int msCount = 0;
    float fps = 0;
    float deltaTime = 0;
    int frameCount = 0;
    std::shared_ptr<engine::Texture> texture1, texture2;
    engine::Texture* currentTexture = nullptr;
    std::unique_ptr<engine::Sprite> sprite1, sprite2;
    engine::Color backgroundColor{0, 0, 0, 0.2f};
    engine::Ref<engine::Entity> mask;
    engine::Ref<engine::UiImage> rawImage1, rawImage2;
    bool created = false;
};

}  // namespace rozized
