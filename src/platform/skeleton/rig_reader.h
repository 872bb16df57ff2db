#pragma once

#include <initializer_list>

#include "platform/skeleton/rig.h"

namespace engine {

/// Fills a rig from its YAML files. Each mistake is reported with its file and line, and that piece is left out.
class RigReader {
public:
    explicit RigReader(Rig& rig) : rig(rig) {}
    void Read(const std::vector<const Node*>& files);

private:
    void ReadBone(const std::string& name, const Node& node);
    void ReadSlot(const std::string& name, const Node& node);
    void ReadSkin(const std::string& name, const Node& node);
    AttachmentPtr ReadAttachment(const std::string& name, const Node& node);
    void ReadClip(const std::string& name, const Node& node);
    Node WithInheritedEntries(const Node& node, int depth);
    void ReadChannel(Clip& clip, const std::string& key, const Node& node, Ease ease);
    void ReadEvents(Clip& clip, const Node& node);

    template <class T>
    Channel<T> ReadKeys(int target, const Node& node, Ease ease);
    template <class T>
    void ReadKeyValue(T& value, const Node& node);
    float ReadTime(const Node::Member& key);
    int FindBone(std::string_view name, const Node& where);
    int FindSlot(std::string_view name, const Node& where);
    /// Reports anything but a map (or nothing), and any key that is not listed, unless none is.
    void ExpectMap(const Node& node, std::initializer_list<std::string_view> keys = {});

    Rig& rig;
    Reader reader = Reader::ForContent();
    std::map<std::string, const Node*> clipNodes;
};

}  // namespace engine
