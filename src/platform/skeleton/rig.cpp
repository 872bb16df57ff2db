/*
 * Loads a rig from one YAML file or from a folder of them, leaves the parsing to RigReader, and
 * looks up the rig's parts by name. In the content check phase it asks for every rig found below
 * the folder.
 */
#include "platform/skeleton/rig.h"

#include "platform/assets/content.h"
#include "platform/core/application.h"
#include "platform/skeleton/rig_reader.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "skeletons/";

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void CheckAllRigs() {
    for (const std::string& path : Content::List("skeletons", ".yaml")) {
        const std::string_view below = std::string_view(path).substr(kFolder.size());
        // Both skeletons/hero.yaml and skeletons/hero/skins.yaml give `hero`. Without a slash,
        // find returns npos, the largest value, so the minimum is the position of the dot.
        Assets::Find<Rig>(below.substr(0, std::min(below.find('/'), below.rfind('.'))));
    }
}

const PhaseHook checkRigs(Phase::CheckContent, &CheckAllRigs);

}  // namespace

std::unique_ptr<Rig> Rig::LoadAsset(const std::string& name) {
    if (name.empty()) return nullptr;
    const std::string path = std::string(kFolder) + name;
    std::vector<const Node*> files;
    if (const Node* single = Content::ReadYaml(path + ".yaml")) {
        files.push_back(single);
    } else {
        // The folder is used only when there is no single file of that name; RigReader then reads
        // its files as one rig.
        for (const std::string& file : Content::List(path, ".yaml")) files.push_back(Content::ReadYaml(file));
    }
    if (files.empty()) return nullptr;
    auto rig = std::make_unique<Rig>();
    rig->SetName(name);
    RigReader(*rig).Read(files);
    return rig;
}

int Rig::BoneIndex(std::string_view name) const { return IndexOf(bones, name); }

int Rig::SlotIndex(std::string_view name) const { return IndexOf(slots, name); }

const Skin* Rig::FindSkin(std::string_view name) const {
    const auto found = skins.find(name);
    return found == skins.end() ? nullptr : &found->second;
}

const Clip* Rig::FindClip(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

}  // namespace engine
