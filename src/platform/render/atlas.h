#pragma once

#include <stb/stb_rect_pack.h>

#include <functional>
#include <unordered_map>

#include "platform/render/gpu/gpu.h"
#include "platform/render/sprite.h"

namespace engine {

/// Keeps the pixels of the baked sprites that are being drawn, each at the level that suits its size on the screen.
/// They are packed into a page as they are met, so a scene shares a draw call whatever art it mixes; only very large
/// ones get an image to themselves, and those go with the scene. The first page outlives scene changes, so a place seen
/// before comes back without unpacking its art again; it starts over when it is full. What one scene shows beyond it
/// goes on further pages, which go with that scene.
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
    /// Forgets every sprite and lets the further pages go; the sprites still in use come back as they are drawn.
    void Clear();
    /// Forgets the scenes as well, and keeps only the first page, as at the start of the process. Run when the engine
    /// shuts down, so that a start that follows in the same process finds what a first one does.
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
    bool OnAPage(const Region& region) const;
    int Rows() const;
    /// Packs from now on into a new page, on which a level of `size` fits.
    void AddPage(Vec2i size);

    int maxImageSize;
    struct Page {
        explicit Page(int height);

        gpu::Image image;
        stbrp_context packer{};
        std::vector<stbrp_node> nodes;
        /// In pixels of the page.
        long packedArea = 0;
    };
    /// The first lasts as long as the process: every scene starts on it, and the driver kept its memory when it was
    /// deleted. The packer points into its page, which therefore never moves.
    std::vector<std::unique_ptr<Page>> pages;
    std::vector<std::unique_ptr<gpu::Image>> largeImages;
    /// The first page holds sprites of scenes that are gone: when it is full, it starts over before another is added.
    bool holdsEarlierScenes = false;
    /// The frame in which the pages last started over, full of what the scene had shown.
    int startedOver = -1;
    int sceneLoads = 0;
    /// What the scenes shown since the last scene load drew from the first page, and what each scene drew the last
    /// time.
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
