#pragma once

#include <span>

#include "platform/render/renderer.h"
#include "platform/skeleton/puppet.h"

namespace engine {

/// Draws a puppet in the scene: all of it, or a run of its slots, so that other things can sort between its parts.
class PuppetRenderer : public Renderer {
public:
    static void Describe(Type<PuppetRenderer>& type);

    Rect Bounds() const override;
    /// Each slot that it shows, as far as it is more than half opaque.
    void AddPieceAreas(std::vector<Rect>& areas) const override;
    void Draw(Batcher& batcher) const override;

    /// A picture of the puppet as it stands, fitted into a square of this many pixels, with the pivot in the middle.
    static std::unique_ptr<Sprite> Capture(Puppet& puppet, int resolution);

private:
    void OnValidate(Problems& problems) override;
    std::span<const Slot> Slots() const;

    Ref<Puppet> puppet;
    /// The first slot drawn, and the first one after those; empty for the rig's ends.
    std::string from;
    std::string until;
    mutable const Rig* rangeRig = nullptr;
    mutable std::pair<int, int> range;
};

}  // namespace engine
