/*
 * Turns the parsed YAML of one rig, in one or more files, into bones, slots, skins and clips. Read
 * goes through all files section by section, so a slot finds its bone whichever file holds it. On
 * the way, names of bones and slots become indices, and bone keys, written relative to the setup
 * pose, become absolute values. Mistakes go to `reader.Fail`, and the code after such a call falls
 * back on the root bone or time 0, or skips the entry.
 */
#include "platform/skeleton/rig_reader.h"

#include <fmt/format.h>

#include "platform/core/text.h"
#include "platform/reflect/type.h"
#include "platform/render/sprite.h"

namespace engine {
namespace {

constexpr std::string_view kNothing = "none";
constexpr std::string_view kJump = "Step";
// Eight steps may be followed and a ninth `like` is reported, which also ends a circle of clips
// that name each other.
constexpr int kLongestLikeChain = 8;

std::string AttachmentName(const Node& node) { return node.Text() == kNothing ? "" : node.Text(); }

bool NamesAnEase(const Node& node) { return node.Text() == kJump || (node.IsString() && ParseEnum<Ease>(node.Text())); }

}  // namespace

void RigReader::Read(const std::vector<const Node*>& files) {
    // Index 0 belongs to the root from the start, so bones and slots can fall back on it.
    rig.bones.push_back({"root", -1, {}});
    // ReadSlot writes into this skin, so it has to exist before the slots are read. The pointer
    // stays valid as skins are added, because a std::map does not move its elements.
    rig.defaultSkin = &rig.skins.emplace("default", Skin("default")).first->second;

    const auto forEachIn = [&](std::string_view section, auto read) {
        for (const Node* file : files) {
            ExpectMap((*file)[section]);
            for (const auto& [name, node] : (*file)[section].Members()) read(name, node);
        }
    };
    for (const Node* file : files) {
        ExpectMap(*file, {"mix", "bones", "slots", "skins", "clips"});
        ReadValue(rig.defaultMix, (*file)["mix"], reader);
    }
    // The order matters: slots look up bones, skins look up slots, and clips look up both.
    forEachIn("bones", [&](const std::string& name, const Node& node) { ReadBone(name, node); });
    forEachIn("slots", [&](const std::string& name, const Node& node) { ReadSlot(name, node); });
    forEachIn("skins", [&](const std::string& name, const Node& node) { ReadSkin(name, node); });
    // Clips are only collected here and read after the last file, so that `like` may name one that
    // comes later.
    forEachIn("clips", [&](const std::string& name, const Node& node) {
        if (!clipNodes.emplace(name, &node).second) reader.Fail(node, fmt::format("There are two clips '{}'", name));
    });
    for (const auto& [name, node] : clipNodes) ReadClip(name, WithInheritedEntries(*node, 0));
}

void RigReader::ReadBone(const std::string& name, const Node& node) {
    ExpectMap(node, {"parent", "at", "rotation", "scale"});
    RigBone bone{name, 0, {}};
    // Only bones read so far can be found, so a parent must be listed before its child. This keeps
    // each parent's index below the bone's own. A missing or unknown parent becomes the root.
    if (const Node* parent = node.Find("parent")) bone.parent = std::max(0, FindBone(parent->Text(), *parent));
    ReadValue(bone.setup.position, node["at"], reader);
    ReadValue(bone.setup.rotation, node["rotation"], reader);
    ReadKeyValue(bone.setup.scale, node["scale"]);

    const int present = rig.BoneIndex(name);
    if (present < 0) {
        rig.bones.push_back(std::move(bone));
    } else if (present == 0) {
        // An entry named `root` adds no bone; it sets the setup pose of the existing one, whose
        // parent stays -1.
        rig.bones[0].setup = bone.setup;
    } else {
        reader.Fail(node, fmt::format("There are two bones '{}'", name));
    }
}

void RigReader::ReadSlot(const std::string& name, const Node& node) {
    if (rig.SlotIndex(name) >= 0) return reader.Fail(node, fmt::format("There are two slots '{}'", name));
    if (!node.IsScalar()) ExpectMap(node, {"bone", "sprite", "show", "color"});
    // Unless told otherwise, a slot hangs on the bone of its own name, or on the root if there is
    // none, and shows the attachment of its own name.
    RigSlot slot{name, std::max(0, rig.BoneIndex(name)), name};
    if (const Node* bone = node.Find("bone")) slot.bone = std::max(0, FindBone(bone->Text(), *bone));
    if (const Node* show = node.Find("show")) slot.shows = AttachmentName(*show);
    ReadValue(slot.color, node["color"], reader);

    if (const Node* sprite = node.IsScalar() ? &node : node.Find("sprite")) {
        // A slot with `show: none` starts out bare, but its sprite is still stored, under the
        // slot's name, for a later lookup.
        const std::string& entry = slot.shows.empty() ? name : slot.shows;
        // The slot is not in the list yet, so the current size is the index it is about to get.
        rig.defaultSkin->Set(static_cast<int>(rig.slots.size()), entry, ReadAttachment(entry, *sprite));
    }
    rig.slots.push_back(std::move(slot));
}

void RigReader::ReadSkin(const std::string& name, const Node& node) {
    ExpectMap(node);
    // A skin that occurs in several files is filled further, not started again; `default` adds to
    // what ReadSlot has stored.
    Skin& skin = rig.skins.try_emplace(name, name).first->second;
    for (const auto& [slotName, content] : node.Members()) {
        const int slot = FindSlot(slotName, content);
        if (slot < 0) continue;
        // A scalar or a map with `sprite` is one attachment under the slot's name. In any other
        // map, each key names an attachment.
        if (!content.IsMap() || content.Find("sprite")) {
            skin.Set(slot, slotName, ReadAttachment(slotName, content));
            continue;
        }
        for (const auto& [entry, picture] : content.Members()) skin.Set(slot, entry, ReadAttachment(entry, picture));
    }
}

AttachmentPtr RigReader::ReadAttachment(const std::string& name, const Node& node) {
    auto attachment = std::make_shared<Attachment>();
    attachment->name = name;
    if (!node.IsScalar()) ExpectMap(node, {"sprite", "at", "rotation", "scale", "color"});
    ReadValue(attachment->sprite, node.IsScalar() ? node : node["sprite"], reader);
    ReadValue(attachment->offset, node["at"], reader);
    ReadValue(attachment->rotation, node["rotation"], reader);
    ReadKeyValue(attachment->scale, node["scale"]);
    ReadValue(attachment->color, node["color"], reader);
    return attachment;
}

// Resolves `like` from the far end of the chain, so a clip's own entries are set after the
// inherited ones. Entries are taken whole, never merged key by key, and `ease`, `length` and
// `events` are inherited too.
Node RigReader::WithInheritedEntries(const Node& node, int depth) {
    const Node* like = node.Find("like");
    if (!like) return node;
    Node merged = Node::Map();
    const auto base = clipNodes.find(like->Text());
    if (base == clipNodes.end() || depth == kLongestLikeChain) {
        reader.Fail(*like, fmt::format("'{}' is no clip to take entries from", like->Text()));
    } else if (base->second->IsMap()) {
        merged = WithInheritedEntries(*base->second, depth + 1);
    }
    for (const auto& [key, value] : node.Members()) {
        if (key != "like") merged.Set(key, value);
    }
    return merged;
}

void RigReader::ReadClip(const std::string& name, const Node& node) {
    ExpectMap(node);
    Clip& clip = rig.clips[name];
    clip.name = name;
    Ease ease = Ease::InOutSine;
    // Read ahead of the loop so that it reaches each channel, wherever `ease` stands among the
    // entries.
    ReadValue(ease, node["ease"], reader);
    for (const auto& [key, value] : node.Members()) {
        if (key == "events") {
            ReadEvents(clip, value);
        } else if (key != "ease" && key != "length") {
            ReadChannel(clip, key, value, ease);
        }
    }
    // Read after the channels and events, whose last times have set the duration so far. With keys
    // up to 1.2, a length of 1 gives a duration of 1, but an event at 1.1 is then reported.
    ReadValue(clip.duration, node["length"], reader);
    if (clip.duration < 0 || (!clip.events.empty() && clip.events.back().time > clip.duration)) {
        reader.Fail(node["length"], fmt::format("The clip '{}' is too short for its events", name));
        clip.duration = std::max(0.0f, clip.duration);
    }
}

void RigReader::ReadChannel(Clip& clip, const std::string& key, const Node& node, Ease ease) {
    // The last dot splits the key, so `arm.left.rotate` is the `rotate` of `arm.left`. Without a
    // dot the property is empty and the key is reported below.
    const std::size_t dot = key.rfind('.');
    const std::string owner = key.substr(0, dot);
    const std::string property = dot == key.npos ? "" : key.substr(dot + 1);
    const auto add = [&]<class T>(std::vector<Channel<T>>& channels, int target, auto fromSetup) {
        // FindBone and FindSlot have already reported a negative target, and it must not be used
        // as an index.
        if (target < 0) return;
        Channel<T> channel = ReadKeys<T>(target, node, ease);
        if (channel.keys.empty()) return;
        for (auto& each : channel.keys) fromSetup(each.value, target);
        // ReadKeys has sorted the keys, so the last one has the latest time.
        clip.duration = std::max(clip.duration, channel.keys.back().time);
        channels.push_back(std::move(channel));
    };
    // Colours and attachment names replace those of the setup pose, unlike bone values: a move of
    // (0, 0.5) on a bone set up at (2, 1) becomes (2, 1.5), and a scale of 1.5 on 2 becomes 3.
    const auto asWritten = [](auto&, int) {};

    if (property == "move") {
        add(clip.moves, FindBone(owner, node), [&](Vec2& value, int bone) { value += rig.bones[bone].setup.position; });
    } else if (property == "rotate") {
        add(clip.rotations, FindBone(owner, node),
            [&](float& value, int bone) { value += rig.bones[bone].setup.rotation; });
    } else if (property == "scale") {
        add(clip.scales, FindBone(owner, node), [&](Vec2& value, int bone) { value *= rig.bones[bone].setup.scale; });
    } else if (property == "color") {
        add(clip.colors, FindSlot(owner, node), asWritten);
    } else if (property == "show") {
        add(clip.shows, FindSlot(owner, node), asWritten);
    } else {
        reader.Fail(node, fmt::format("'{}' must end in .move, .rotate, .scale, .color or .show", key));
    }
}

void RigReader::ReadEvents(Clip& clip, const Node& node) {
    ExpectMap(node);
    for (const Node::Member& key : node.Members()) {
        const float time = ReadTime(key);
        std::vector<std::string> names;
        ReadValue(names, key.value, reader);
        for (std::string& name : names) clip.events.push_back({time, std::move(name)});
        clip.duration = std::max(clip.duration, time);
    }
    // Playback::SetTime does a binary search over the times, and ReadClip takes the last event as
    // the latest. Names that share a time keep their written order.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
}

// Reads a channel as keys sorted by time, each with the clip's ease unless it names its own. A
// null node yields no keys, and ReadChannel then drops the channel.
template <class T>
Channel<T> RigReader::ReadKeys(int target, const Node& node, Ease ease) {
    Channel<T> channel{target, {}};
    const auto addKey = [&](float time, const Node& written) {
        auto& key = channel.keys.emplace_back(time, T{}, ease);
        // Only a last item that names an ease or `Step` is split off, so a plain list such as [1,
        // 2] is read whole as the value.
        if (written.Items().size() < 2 || !NamesAnEase(written.Items().back())) return ReadKeyValue(key.value, written);

        const std::vector<Node>& items = written.Items();
        key.jumps = items.back().Text() == kJump;
        if (!key.jumps) ReadValue(key.ease, items.back(), reader);
        Node rest(Node::Kind::List, "", written.GetSource());
        for (std::size_t i = 0; i + 1 < items.size(); ++i) rest.Add(items[i]);
        // [1, 2, Step] passes on the list [1, 2], but [30, Step] passes on the bare 30, since a
        // single value is not written as a list.
        ReadKeyValue(key.value, items.size() == 2 ? items[0] : rest);
    };
    // A value without times becomes one key at time 0, which does not lengthen the clip.
    if (!node.IsMap() && !node.IsNull()) addKey(0, node);
    for (const Node::Member& key : node.Members()) addKey(ReadTime(key), key.value);
    std::ranges::stable_sort(channel.keys, {}, &Channel<T>::Key::time);
    return channel;
}

template <class T>
void RigReader::ReadKeyValue(T& value, const Node& node) {
    if constexpr (std::is_same_v<T, std::string>) {
        value = AttachmentName(node);
        return;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        // One number serves both axes, so a scale of 2 is read as (2, 2).
        if (const std::optional<float> both = node.AsFloat()) {
            value = Vec2(*both);
            return;
        }
    }
    ReadValue(value, node, reader);
}

float RigReader::ReadTime(const Node::Member& key) {
    const std::optional<float> time = ParseFloat(key.key);
    // Comparing with 0 also turns away NaN, which would upset the sorting by time.
    if (time && *time >= 0 && std::isfinite(*time)) return *time;
    reader.Fail(key.value, fmt::format("'{}' is not a time", key.key));
    return 0;
}

int RigReader::FindBone(std::string_view name, const Node& where) {
    const int index = rig.BoneIndex(name);
    if (index < 0) reader.Fail(where, fmt::format("Unknown bone '{}'", name));
    return index;
}

int RigReader::FindSlot(std::string_view name, const Node& where) {
    const int index = rig.SlotIndex(name);
    if (index < 0) reader.Fail(where, fmt::format("Unknown slot '{}'", name));
    return index;
}

// Null passes as an empty map, so a section or an entry may be left blank. Without `keys` any key
// is accepted, as in maps keyed by the names of bones or clips.
void RigReader::ExpectMap(const Node& node, std::initializer_list<std::string_view> keys) {
    if (!node.IsMap() && !node.IsNull()) reader.Fail(node, "Expected a map");
    if (keys.size() == 0) return;
    for (const auto& [key, value] : node.Members()) {
        if (std::ranges::find(keys, key) == keys.end()) reader.Fail(value, fmt::format("Unknown key '{}'", key));
    }
}

}  // namespace engine
