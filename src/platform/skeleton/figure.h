#pragma once

#include <span>

#include "platform/skeleton/rig.h"

namespace engine {

/// A position with two axes, in the plane.
struct Frame2D {
    static Frame2D From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Point(Vec2 local) const { return origin + x * local.x + y * local.y; }
    Frame2D operator*(const Frame2D& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Point(inner.origin)};
    }
    /// Of the x axis, in degrees.
    float Rotation() const { return glm::degrees(std::atan2(x.y, x.x)); }
    Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }
    Mat4 ToMatrix() const { return {Vec4(x, 0, 0), Vec4(y, 0, 0), Vec4(0, 0, 1, 0), Vec4(origin, 0, 1)}; }

    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};
};

struct Bone {
    const RigBone* data = nullptr;
    /// Null for the root.
    Bone* parent = nullptr;
    /// What the bone does where no clip has keys. Code may change it.
    BonePose rest;
    /// With the clips applied.
    BonePose local;
    /// In the figure's own space.
    Frame2D frame;
};

struct Slot {
    /// What is drawn: a playing clip's choice, else `attachment`. May be null.
    const Attachment* Shown() const { return isKeyed ? keyedAttachment.get() : attachment.get(); }
    /// Where the picture lies in the figure's space.
    Frame2D FrameOf(const Attachment& picture) const {
        return bone->frame * Frame2D::From(picture.offset, picture.rotation, picture.scale);
    }

    const RigSlot* data = nullptr;
    const Bone* bone = nullptr;
    // What the slot shows where no clip has keys. Code may change these two.
    AttachmentPtr attachment;
    Color color = Color::White();

    /// With the clips applied.
    Color shownColor = Color::White();
    bool isKeyed = false;
    AttachmentPtr keyedAttachment;
};

/// Around what the slots show, in their figure's space.
Rect BoundsOf(std::span<const Slot> slots);
/// Around what one slot shows; nothing when it shows nothing.
std::optional<Rect> BoundsOf(const Slot& slot);

/// One copy of a rig, with a pose, a skin and a tint of its own.
class Figure {
public:
    explicit Figure(const Rig& rig);
    Figure(const Figure&) = delete;

    const Rig& GetRig() const { return rig; }
    const std::vector<Bone>& Bones() const { return bones; }
    /// Back to front.
    std::vector<Slot>& Slots() { return slots; }
    const std::vector<Slot>& Slots() const { return slots; }
    // Null for an unknown name.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    /// Null until one is set.
    const Skin* GetSkin() const { return skin ? &*skin : nullptr; }
    /// Each slot takes the attachment of its setup pose from the new skin.
    void SetSkin(Skin newSkin);
    /// One of the rig's skins; throws for an unknown name.
    void SetSkin(std::string_view name);
    /// From the skin, else from the rig's default skin; null when neither has it.
    AttachmentPtr FindAttachment(int slot, std::string_view name) const;

    void ResetToSetupPose();
    void ResetBones();
    void ResetSlots();

    /// The pose without any clip, for clips to be applied to.
    void GetRestPose(Pose& pose) const;
    void Assume(const Pose& pose);
    /// Turns the one or two bones above `tip` so that it comes as near to `target` as they allow.
    void Reach(Bone& tip, Vec2 target, int joints);

    /// Multiplies the colour of everything drawn.
    Color tint = Color::White();

private:
    void UpdateFrames();
    /// Turns `joint` so that the direction `from` becomes the direction `to`, both in the figure's space.
    void Turn(Bone& joint, Vec2 from, Vec2 to);

    const Rig& rig;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::optional<Skin> skin;
};

}  // namespace engine
