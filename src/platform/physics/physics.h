#pragma once

#include "platform/physics/collider.h"

namespace engine {

/// Finds enabled colliders and reports their contacts. Queries see every change made before them; their results are
/// in the order of z, nearest first, and then of the colliders' enabling. A collider at rest costs nothing.
class Physics {
public:
    static std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
    static std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, LayerMask layers = LayerMask::All());
    /// Without the collider itself.
    static std::vector<Collider*> OverlapCollider(const Collider& collider, LayerMask layers = LayerMask::All());

    /// An ignored pair has no contact.
    static void IgnorePair(Collider& first, Collider& second, bool ignore = true);

    /// Begins and ends contacts now; this also happens in every fixed step. It may be called from any handler.
    static void Step();

private:
    friend class Collider;
    static void NoteChange(Collider& collider);
    static void Remove(Collider& collider);
    static void Sync();
    static std::vector<Collider*> Near(const Rect& bounds, LayerMask layers);
    /// Those near the collider that its contacts may take in, in the order of queries; some may not overlap it.
    static std::vector<Collider*> MayContact(Collider& collider);
    static bool IsKinematic(const Collider& collider);
    static std::vector<Collider*> OverlapOutline(Outline outline, LayerMask layers);
    static void LearnSurroundings(Collider& collider);
    static bool MayTouch(const Collider& first, const Collider& second);
    static void UpdateContacts(Collider& collider);
    static void EndContact(Collider& first, Collider& second);
};

}  // namespace engine
