#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

class Material;
class Sprite;
struct Attachment;

/// Attachments never change once made, so skins and slots share them freely.
using AttachmentPtr = std::shared_ptr<const Attachment>;

/// A picture that a slot can show, placed relative to the slot's bone.
struct Attachment {
    /// The same placement with another picture. Whoever owns `material` must keep it alive.
    AttachmentPtr CopyWith(Ref<Sprite> newSprite, Ref<Material> newMaterial) const;

    std::string name;
    /// Empty for a placeholder, which draws nothing.
    Ref<Sprite> sprite;
    /// Empty for the material of whatever draws the skeleton.
    Ref<Material> material;
    Vec2 offset{0};
    float rotation = 0;
    Vec2 scale{1};
    Color color = Color::White();
};

/// Attachments by slot and name. A plain value: copy one to make a skin of your own.
class Skin {
public:
    struct Entry {
        int slot = 0;
        std::string name;
        AttachmentPtr attachment;
    };

    explicit Skin(std::string name = "") : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    /// In the order of their slots.
    const std::vector<Entry>& Entries() const { return entries; }

    /// Null when there is none.
    const Entry* Find(int slot, std::string_view entryName) const;
    /// The first entry of this name on any slot, or null.
    const Entry* Find(std::string_view entryName) const;

    void Set(int slot, std::string_view entryName, AttachmentPtr attachment);
    void Remove(int slot, std::string_view entryName);
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(entries, predicate);
    }
    /// Takes over all entries of `other`, in place of those with the same slot and name.
    void Merge(const Skin& other);

private:
    std::string name;
    std::vector<Entry> entries;
};

}  // namespace engine
