#pragma once

#include <memory>
#include <span>

#include "platform/render/sorting.h"

namespace engine {

class Batcher;
class Material;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// A component that cameras draw while it is enabled. A subclass says where it is and adds its quads; culling, sorting
/// and masks are done for it.
class Renderer : public Sortable {
public:
    static void Describe(Type<Renderer>& type);
    Renderer();
    ~Renderer() override;

    /// Those that are enabled, in no order.
    static const std::vector<Renderer*>& All();
    /// Moves these, which must be enabled and listed once each, to where they stood in All, in this order. Sorting
    /// what was sorted the frame before then costs a look at each.
    static void Reorder(std::span<const Renderer* const> inOrder);

    /// In world units; it must hold all that Draw adds.
    virtual Rect Bounds() const = 0;
    /// Adds the picture, in world units. It must not change the scene.
    virtual void Draw(Batcher& batcher) const = 0;
    /// Whether Draw paints every pixel of Bounds with opaque colour, so that what lies behind there need not be drawn.
    virtual bool FillsItsBounds() const { return false; }
    /// Whether what it draws hides what lies behind it, for judging what can be seen; a haze or a spark does not.
    virtual bool HidesWhatIsBehind() const { return true; }
    /// Around each of the pieces that it draws, in the world, for judging what it hides: Bounds unless it draws
    /// apart pieces of its own.
    virtual void AddPieceAreas(std::vector<Rect>& areas) const { areas.push_back(Bounds()); }

    MaskInteraction GetMaskInteraction() const { return maskInteraction; }
    void SetMaskInteraction(MaskInteraction value) { maskInteraction = value; }

    /// Shared with whoever else uses it; null draws the picture as it is.
    Material* GetMaterial() const { return material; }
    void SetMaterial(Material* shared);
    /// Replaces a shared material by a copy that belongs to this renderer, and gives that.
    Material& OwnMaterial();

protected:
    // An override of these calls them.
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr std::uint32_t kUnlisted = UINT32_MAX;

    MaskInteraction maskInteraction = MaskInteraction::None;
    /// The place in All, or kUnlisted.
    std::uint32_t listedAt = kUnlisted;
    Ref<Material> material;
    std::unique_ptr<Material> ownMaterial;
};

}  // namespace engine
