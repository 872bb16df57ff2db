/*
 * Turns handler text from content into targets, method names and arguments, then calls them on
 * demand. Read empties the list and hands each item to ReadCall, which adds a call once its object
 * and method are both found. Invoke walks that list, and Redirect passes the targets through a
 * CopyMap.
 */
#include "platform/scene/calls.h"

#include <fmt/format.h>

#include "platform/core/text.h"
#include "platform/scene/scene_builder.h"

namespace engine {
namespace {

constexpr std::string_view kSetActive = "SetActive";

}  // namespace

void Calls::Invoke(const Node& value) const {
    // The loop runs over a copy, so a called method may change this list without breaking the
    // iteration.
    for (const Call& call : std::vector(calls)) {
        if (!call.target) continue;
        const std::vector<Node> arguments = call.arguments.empty() ? std::vector{value} : call.arguments;
        if (auto* entity = call.target.As<Entity>()) {
            // An argument that gives no bool counts as true.
            entity->SetActive(arguments.front().AsBool().value_or(true));
        } else {
            CallMethod(*call.target, call.method, arguments);
        }
    }
}

void Calls::Read(const Node& node, Reader& reader) {
    calls.clear();
    for (const Node& item : node.IsList() ? std::span(node.Items()) : std::span(&node, 1)) ReadCall(item, reader);
}

void Calls::ReadCall(const Node& node, Reader& reader) {
    const std::string& text = node.Text();
    // The dot is sought from the bracket backwards, so dots in arguments do not count:
    // `Door.Move(1.5)` gives bracket 9 and dot 4, hence `Door`, `Move` and the list `[1.5]`.
    const std::size_t bracket = text.find('('), dot = text.rfind('.', bracket);
    if (dot == text.npos || !reader.Context() || (bracket != text.npos && !text.ends_with(')'))) {
        return reader.Fail(node, "a call is Object.Method or Object.Method(arguments)");
    }
    Call call{nullptr, text.substr(dot + 1, bracket - dot - 1), {}};
    if (bracket != text.npos) {
        const std::string list = "[" + text.substr(bracket + 1, text.size() - bracket - 2) + "]";
        call.arguments = Node::ParseYaml(list, node.GetSource()).Items();
    }
    Entity* entity = SceneBuilder::FindEntity(*reader.Context(), text.substr(0, dot));
    if (!entity) return reader.Fail(node, fmt::format("there is no object '{}'", text.substr(0, dot)));
    const auto component = std::ranges::find_if(
        entity->Components(), [&](const Component* candidate) { return candidate->GetType().FindMethod(call.method); });
    // A component that describes its own SetActive wins; the entity's is the fallback.
    if (component != entity->Components().end()) {
        call.target = *component;
    } else if (call.method == kSetActive) {
        call.target = entity;
    } else {
        return reader.Fail(node, fmt::format("no component of '{}' has a method '{}'", entity->Name(), call.method));
    }
    calls.push_back(std::move(call));
}

void Calls::Redirect(const CopyMap& map) {
    for (Call& call : calls) map.Redirect(call.target);
}

}  // namespace engine
