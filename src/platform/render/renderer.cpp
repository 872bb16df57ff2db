/*
 * Keeps the list of enabled renderers, in which every listed renderer knows its own index.
 * Enabling appends, disabling fills the gap with the last entry, and reordering permutes entries
 * among the places they already hold; each updates list and index together.
 */
#include "platform/render/renderer.h"

#include "platform/render/material.h"

namespace engine {
namespace {

[[clang::no_destroy]] std::vector<Renderer*> enabledRenderers;

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Sortable>();
    type.Field("maskInteraction", &Renderer::maskInteraction);
    type.Field("material", &Renderer::material);
}

Renderer::Renderer() = default;

// Takes the renderer off the list if it is still there, so no dangling pointer stays behind.
Renderer::~Renderer() { Renderer::OnDisable(); }

const std::vector<Renderer*>& Renderer::All() { return enabledRenderers; }

void Renderer::Reorder(std::span<const Renderer* const> inOrder) {
    std::vector<std::uint32_t> places(inOrder.size());
    std::ranges::transform(inOrder, places.begin(), [](const Renderer* renderer) { return renderer->listedAt; });
    // Renderers from places 7, 2 and 5 go to 2, 5 and 7 in the given order; other entries stay
    // put.
    std::ranges::sort(places);
    for (std::size_t at = 0; at < places.size(); ++at) {
        auto* renderer = const_cast<Renderer*>(inOrder[at]);
        enabledRenderers[places[at]] = renderer;
        renderer->listedAt = places[at];
    }
}

void Renderer::SetMaterial(Material* shared) { material = shared; }

Material& Renderer::OwnMaterial() { return Material::OwnedCopy(material, ownMaterial); }

void Renderer::OnEnable() {
    OnHierarchyChanged();
    if (listedAt != kUnlisted) return;
    listedAt = static_cast<std::uint32_t>(enabledRenderers.size());
    enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
    if (listedAt == kUnlisted) return;
    Renderer* last = enabledRenderers.back();
    enabledRenderers[listedAt] = last;
    last->listedAt = listedAt;
    enabledRenderers.pop_back();
    // Must come last: when this renderer is itself the last entry, the line that updates `last`
    // has just written its old place back.
    listedAt = kUnlisted;
}

}  // namespace engine
