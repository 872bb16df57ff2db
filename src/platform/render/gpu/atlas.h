#pragma once

#include <stb/stb_rect_pack.h>

#include <functional>
#include <unordered_map>

#include "platform/render/gpu/gpu.h"
#include "platform/render/sprite.h"

namespace engine {

/// Keeps the pixels of the baked sprites that are being drawn, each at the level that suits its size on the screen.
/// They are packed into one page as they are met, so a scene shares a draw call whatever art it mixes; only very large
/// ones get an image to themselves, and those go with the scene. The page outlives scene changes, so a place seen
/// before comes back without unpacking its art again; it starts over when it is full.
class Atlas {
public:
    struct Region {
        unsigned image = 0;
        Rect uv;
        /// Worth a draw call without blending.
        bool opaque = false;
        /// The part of the picture, from 0 to 1, outside which it is clear.
        Rect painted{{0, 0}, {1, 1}};
    };

    static Atlas& Shared();

    /// `beforeEviction` is called before earlier regions become invalid. An unreadable sprite is logged once and
    /// gives no image.
    Region Find(const Sprite& sprite, float pixelsPerUnit, const std::function<void()>& beforeEviction);
    Region White() const { return white; }
    /// Forgets every sprite; those still in use come back as they are drawn.
    void Clear();
    /// Lets the very large sprites of a scene go, and marks what the page holds as left over from earlier scenes.
    void ReleaseScene(const std::string& scene);
    /// Starts the page over unless what the scene packed when it was last shown still fits beside what it holds, so
    /// that its first frame seldom has to throw sprites away halfway.
    void MakeRoomFor(const std::string& scene);

private:
    using Level = SpriteFileHeader::Level;

    Atlas();
    const Level& ChooseLevel(const Sprite& sprite, float pixelsPerUnit) const;
    Region Load(const Sprite& sprite, const Level& level, const std::function<void()>& beforeEviction);
    std::optional<Region> Pack(Vec2i size, std::span<const Pixel> pixels);

    int maxImageSize;
    std::unique_ptr<gpu::Image> page;
    stbrp_context packer{};
    std::vector<stbrp_node> packerNodes;
    std::vector<std::unique_ptr<gpu::Image>> largeImages;
    /// The page holds sprites of scenes that are gone: when it is full, it starts over before it grows.
    bool holdsEarlierScenes = false;
    /// In pixels of the page: all that it holds, and what the scenes shown since the last scene load packed.
    long packedArea = 0, sceneArea = 0;
    /// What each scene packed while it was shown, the last time.
    std::unordered_map<std::string, long> sceneNeeds;
    /// Baked sprites last as long as the process, so the address of a level names it.
    std::unordered_map<const Level*, Region> regions;
    Region white;
};

}  // namespace engine
