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
        /// Without a pixel that lets anything through, so drawn without blending.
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
    /// Forgets the scenes as well, and goes back to the first size, as at the start of the process. Run when the
    /// engine shuts down, so that a start that follows in the same process finds what a first one does.
    void Reset();
    /// Lets the very large sprites of a scene go, and marks what the page holds as left over from earlier scenes.
    void ReleaseScene(const std::string& scene);
    /// Starts the page over unless what the scene drew when it was last shown still fits beside what it holds, so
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
    /// In pixels of the page.
    long packedArea = 0;
    int sceneLoads = 0;
    /// What the scenes shown since the last scene load drew from the page, and what each scene drew the last time.
    std::vector<const Level*> drawn;
    std::unordered_map<std::string, std::vector<const Level*>> sceneNeeds;
    /// Baked sprites last as long as the process, so the address of a level names it.
    struct Placed {
        Region region;
        /// The scene load that last drew it.
        int shown = 0;
    };
    std::unordered_map<const Level*, Placed> regions;
    /// Finding what a level paints takes a look at each of its pixels, and the answer never changes: it is kept when
    /// the level leaves the page, for when it comes back.
    std::unordered_map<const Level*, Rect> paintedParts;
    Region white;
};

}  // namespace engine
