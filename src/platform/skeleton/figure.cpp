/*
 * Holds one posed instance of a rig. GetRestPose fills a pose, clips may change it, and Assume
 * takes it back and works out each bone's frame; Reach can then turn joints on top of that. Frames
 * derive from the local poses and must be updated after these change. Slots find their attachments
 * through the current skin, then the rig's default one.
 */
#include "platform/skeleton/figure.h"

#include <fmt/format.h>

#include "platform/render/sprite.h"

namespace engine {
namespace {

// Positive when `b` lies counterclockwise of `a`, and zero when they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Where the middle joint of a limb must be for its tip to touch `target`, on the side to which it is bent now.
Vec2 MiddleJointFor(Vec2 top, Vec2 middle, Vec2 tip, Vec2 target) {
    constexpr float kStraight = 1e-3f;
    const float upper = glm::distance(top, middle);
    const float lower = glm::distance(middle, tip);
    // The lower limit avoids a division by zero when the target is on the top joint.
    const float span = std::max(glm::distance(top, target), kStraight);
    const Vec2 along = (target - top) / span;
    // How far along the line to the target the middle joint lies, by the law of cosines. Bones of
    // 3 and 4 with a span of 5 give 1.8 along and 2.4 to the side. For a target out of reach the
    // clamp leaves nothing to the side, so the limb points straight at it.
    const float forward = Clamp((upper * upper - lower * lower + span * span) / (2 * span), -upper, upper);
    const float bend = Cross(tip - top, middle - top);
    // A straight limb sags.
    const float side = std::abs(bend) > kStraight ? Sign(bend) : -Sign(along.x);
    return top + along * forward + Vec2(-along.y, along.x) * side * std::sqrt(upper * upper - forward * forward);
}

}  // namespace

Frame2D Frame2D::From(Vec2 position, float degrees, Vec2 scale) {
    // The same result as below for no rotation, without the sine and cosine.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

std::optional<Rect> BoundsOf(const Slot& slot) {
    const Attachment* shown = slot.Shown();
    if (!shown || !shown->sprite) return std::nullopt;
    const Frame2D frame = slot.FrameOf(*shown);
    const Rect& picture = shown->sprite->Bounds();
    // The absolute axes give the upright box around a turned picture: one of 4 by 2, turned by 90
    // degrees at scale 1, needs 2 by 4.
    const Vec2 size = glm::abs(frame.x) * picture.Size().x + glm::abs(frame.y) * picture.Size().y;
    return Rect::Around(frame.Point(picture.Center()), size);
}

Rect BoundsOf(std::span<const Slot> slots) {
    std::optional<Rect> bounds;
    for (const Slot& slot : slots) {
        const std::optional<Rect> part = BoundsOf(slot);
        if (part) bounds = bounds ? bounds->Including(*part) : *part;
    }
    // With nothing shown, the answer is an empty rectangle at the origin.
    return bounds.value_or(Rect{Vec2(0), Vec2(0)});
}

Figure::Figure(const Rig& rig) : rig(rig), bones(rig.Bones().size()), slots(rig.Slots().size()) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i].data = &rig.Bones()[i];
        // Points into the vector itself, which therefore must keep its size once the figure is
        // built.
        if (bones[i].data->parent >= 0) bones[i].parent = &bones[bones[i].data->parent];
        bones[i].local = bones[i].data->setup;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].data = &rig.Slots()[i];
        slots[i].bone = &bones[slots[i].data->bone];
        slots[i].shownColor = slots[i].data->color;
    }
    // Needs the data pointers set above, since both bones and slots reset from them.
    ResetToSetupPose();
    UpdateFrames();
}

Bone* Figure::FindBone(std::string_view name) {
    const int index = rig.BoneIndex(name);
    return index < 0 ? nullptr : &bones[index];
}

Slot* Figure::FindSlot(std::string_view name) {
    const int index = rig.SlotIndex(name);
    return index < 0 ? nullptr : &slots[index];
}

void Figure::SetSkin(Skin newSkin) {
    skin = std::move(newSkin);
    // The new skin must be in place first, as FindAttachment reads it. Each slot returns to the
    // attachment its setup names; its color stays.
    for (int i = 0; Slot & slot : slots) slot.attachment = FindAttachment(i++, slot.data->shows);
}

void Figure::SetSkin(std::string_view name) {
    const Skin* found = rig.FindSkin(name);
    if (!found) throw std::invalid_argument(fmt::format("The rig '{}' has no skin '{}'", rig.Name(), name));
    SetSkin(*found);
}

AttachmentPtr Figure::FindAttachment(int slot, std::string_view name) const {
    const Skin::Entry* entry = skin ? skin->Find(slot, name) : nullptr;
    // The default skin is asked only when the current one has no entry for this slot and name.
    if (!entry) entry = rig.DefaultSkin().Find(slot, name);
    return entry ? entry->attachment : nullptr;
}

void Figure::ResetToSetupPose() {
    ResetBones();
    ResetSlots();
}

void Figure::ResetBones() {
    // Only the rest pose changes; the local poses and frames follow when a pose made from it is
    // assumed.
    for (Bone& bone : bones) bone.rest = bone.data->setup;
}

void Figure::ResetSlots() {
    for (int i = 0; Slot & slot : slots) {
        slot.attachment = FindAttachment(i++, slot.data->shows);
        slot.color = slot.data->color;
    }
}

void Figure::GetRestPose(Pose& pose) const {
    pose.bones.resize(bones.size());
    pose.colors.resize(slots.size());
    // Null means that no clip has named an attachment yet. The resizing lets clips index the pose
    // by target without checks.
    pose.shown.assign(slots.size(), nullptr);
    for (std::size_t i = 0; i < bones.size(); ++i) pose.bones[i] = bones[i].rest;
    for (std::size_t i = 0; i < slots.size(); ++i) pose.colors[i] = slots[i].color;
}

void Figure::Assume(const Pose& pose) {
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i].local = pose.bones[i];
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        slot.shownColor = pose.colors[i];
        // Kept apart from the attachment, because a keyed name that finds none still counts as
        // keyed.
        slot.isKeyed = pose.shown[i] != nullptr;
        if (slot.isKeyed) slot.keyedAttachment = FindAttachment(static_cast<int>(i), *pose.shown[i]);
    }
    UpdateFrames();
}

void Figure::Reach(Bone& tip, Vec2 target, int joints) {
    Bone* middle = tip.parent;
    if (!middle) return;
    if (Bone* top = middle->parent; top && joints > 1) {
        const Vec2 start = top->frame.origin;
        const Vec2 wanted = MiddleJointFor(start, middle->frame.origin, tip.frame.origin, target);
        // Turning the top joint first brings the middle one to its wanted place; the last turn
        // then aims the tip from there. It relies on Turn having updated the frames. Lengths never
        // change here.
        Turn(*top, middle->frame.origin - start, wanted - start);
    }
    Turn(*middle, tip.frame.origin - middle->frame.origin, target - middle->frame.origin);
}

void Figure::Turn(Bone& joint, Vec2 from, Vec2 to) {
    // Below a mirrored parent a positive local rotation turns the other way, so the angle's sign
    // is flipped.
    const float handedness = joint.parent ? Sign(Cross(joint.parent->frame.x, joint.parent->frame.y)) : 1;
    // The signed angle between the two, whatever their lengths: from (1, 0) to (0, 2) it is 90
    // degrees.
    joint.local.rotation += handedness * glm::degrees(std::atan2(Cross(from, to), glm::dot(from, to)));
    UpdateFrames();
}

void Figure::UpdateFrames() {
    // One pass is enough only if each parent comes before its children; otherwise a child would
    // use its parent's old frame.
    for (Bone& bone : bones) {
        const Frame2D own = Frame2D::From(bone.local.position, bone.local.rotation, bone.local.scale);
        bone.frame = bone.parent ? bone.parent->frame * own : own;
    }
}

}  // namespace engine
