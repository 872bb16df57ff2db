/*
 * Keeps a skin's attachments in one vector ordered by slot, which the lookup by slot searches in
 * halves and Set preserves. Set, Remove and Merge all go through that lookup, so they never make a
 * second entry for a slot and name. The pointers it returns last only until the vector changes.
 */
#include "platform/skeleton/skin.h"

#include <algorithm>

namespace engine {

AttachmentPtr Attachment::CopyWith(Ref<Sprite> newSprite, Ref<Material> newMaterial) const {
    auto copy = std::make_shared<Attachment>(*this);
    copy->sprite = newSprite;
    copy->material = newMaterial;
    return copy;
}

const Skin::Entry* Skin::Find(int slot, std::string_view entryName) const {
    for (auto entry = std::ranges::lower_bound(entries, slot, {}, &Entry::slot);
         entry != entries.end() && entry->slot == slot; ++entry) {
        if (entry->name == entryName) return &*entry;
    }
    return nullptr;
}

const Skin::Entry* Skin::Find(std::string_view entryName) const {
    const auto entry = std::ranges::find(entries, entryName, &Entry::name);
    return entry == entries.end() ? nullptr : &*entry;
}

void Skin::Set(int slot, std::string_view entryName, AttachmentPtr attachment) {
    if (const Entry* present = Find(slot, entryName)) {
        entries[present - entries.data()].attachment = std::move(attachment);
        return;
    }
    Entry entry{slot, std::string(entryName), std::move(attachment)};
    // Goes in behind the slot's other entries: with slots 1, 2, 2, 5, a new 2 lands at index 3.
    entries.insert(std::ranges::upper_bound(entries, slot, {}, &Entry::slot), std::move(entry));
}

void Skin::Remove(int slot, std::string_view entryName) {
    if (const Entry* present = Find(slot, entryName)) entries.erase(entries.begin() + (present - entries.data()));
}

void Skin::Merge(const Skin& other) {
    for (const Entry& entry : other.entries) Set(entry.slot, entry.name, entry.attachment);
}

}  // namespace engine
