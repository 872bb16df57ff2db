/*
 * Keeps a list of the enabled masks, which enabling and disabling update, and picks from it those
 * that act on a renderer.
 */
#include "platform/render/sprite_mask.h"

#include "platform/render/batcher.h"

namespace engine {
namespace {

// Holds plain pointers, so OnDisable must take a mask out before it dies. The list is not
// destroyed at exit, and a mask disabled that late still finds it.
[[clang::no_destroy]] std::vector<const SpriteMask*> enabledMasks;

}  // namespace

ENGINE_REGISTER(SpriteMask);

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Field("sprite", &SpriteMask::sprite);
    type.Field("size", &SpriteMask::size);
    type.Shorthand("sprite");
}

std::vector<const SpriteMask*> SpriteMask::ActingOn(const Sortable& renderer) {
    std::vector<const SpriteMask*> acting;
    for (const SpriteMask* mask : enabledMasks) {
        // Null for a mask outside all groups, which then acts on whatever renderer is asked about.
        const SortingGroup* scope = mask->EnclosingGroup();
        if (!scope || renderer.IsInside(*scope)) acting.push_back(mask);
    }
    return acting;
}

void SpriteMask::DrawShape(Batcher& batcher) const {
    const Rect area = sprite ? sprite->Bounds() : Rect::Around({0, 0}, size);
    batcher.AddQuad(sprite, Batcher::MakeQuad(GetEntity().WorldMatrix(), area, {{0, 0}, {1, 1}}, Color::White()));
}

void SpriteMask::OnEnable() {
    OnHierarchyChanged();
    enabledMasks.push_back(this);
}

void SpriteMask::OnDisable() { std::erase(enabledMasks, this); }

}  // namespace engine
