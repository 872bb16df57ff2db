/*
 * Implements the tree that stands between text and typed values. Scalars of every kind are held as
 * text and converted only when asked, so the As methods go by the text and not by the kind. Items
 * and members are plain vectors, searched from the front, which keeps their order and allows a key
 * to occur twice.
 */
#include "platform/reflect/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace engine {
namespace {

/// The shortest text that reads back as the same value, always with a point or an exponent. JSON has no form for
/// infinity or not-a-number, so those become strings.
template <class T>
Node RealNumber(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::string text = fmt::to_string(value);
    if (text.find_first_of(".e") == text.npos) text += ".0";
    return {Node::Kind::Number, std::move(text)};
}

}  // namespace

std::string Source::ToString() const { return fmt::format("{}:{}", file ? file : "(no file)", line); }

void ReportContentError(Source source, std::string_view message) {
    LogError(fmt::format("{}: {}", source.ToString(), message));
}

// Member is incomplete inside the class, so the functions that create, copy or destroy a vector of
// them are defined here.
Node::Node() = default;
Node::Node(bool value) : Node(Kind::Bool, value ? "true" : "false") {}
Node::Node(int value) : Node(std::int64_t{value}) {}
Node::Node(std::int64_t value) : Node(Kind::Number, std::to_string(value)) {}
Node::Node(float value) : Node(RealNumber(value)) {}
Node::Node(double value) : Node(RealNumber(value)) {}
Node::Node(std::string text) : Node(Kind::String, std::move(text)) {}
Node::Node(const char* text) : Node(Kind::String, text) {}
Node::Node(Kind kind, std::string text, Source source) : kind(kind), text(std::move(text)), source(source) {}
Node::Node(const Node&) = default;
Node::Node(Node&&) noexcept = default;
Node& Node::operator=(const Node&) = default;
Node& Node::operator=(Node&&) noexcept = default;
Node::~Node() = default;

std::optional<bool> Node::AsBool() const {
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
}

std::optional<std::int64_t> Node::AsInt() const {
    // Tried first because a double cannot hold every 64-bit whole number exactly.
    if (const auto whole = ParseInt64(text)) return whole;
    const auto real = AsDouble();
    // Accepts 2.0 and 1e3, refuses 2.5. The limit keeps the cast within range and stops infinity;
    // not-a-number fails the comparison with its own truncation.
    if (!real || *real != std::trunc(*real) || std::abs(*real) > 9e18) return std::nullopt;
    return static_cast<std::int64_t>(*real);
}

std::optional<double> Node::AsDouble() const { return ParseDouble(text); }
std::optional<float> Node::AsFloat() const { return ParseFloat(text); }

// The reference holds only until the next item is added, which may move them all.
Node& Node::Add(Node item) { return items.emplace_back(std::move(item)); }

const Node* Node::Find(std::string_view key) const {
    const auto member = std::ranges::find(members, key, &Member::key);
    return member == members.end() ? nullptr : &member->value;
}

const Node& Node::operator[](std::string_view key) const {
    [[clang::no_destroy]] static const Node missing;
    const Node* value = Find(key);
    return value ? *value : missing;
}

Node& Node::Set(std::string key, Node value) {
    const auto member = std::ranges::find(members, key, &Member::key);
    // With a repeated key only the first value is replaced, the one that Find returns; Remove
    // erases them all.
    return member == members.end() ? Append(std::move(key), std::move(value)) : member->value = std::move(value);
}

Node& Node::Append(std::string key, Node value) { return members.emplace_back(std::move(key), std::move(value)).value; }

bool Node::Remove(std::string_view key) {
    return std::erase_if(members, [&](const Member& member) { return member.key == key; }) > 0;
}

const std::string* Node::RepeatedKey() const {
    std::unordered_set<std::string_view> keys;
    for (const Member& member : members) {
        if (!keys.insert(member.key).second) return &member.key;
        // Goes into each value before the next key, so {"a":{"b":1,"b":2},"a":3} gives b. The
        // pointer leads into this tree and is good only while the tree is unchanged.
        if (const std::string* repeated = member.value.RepeatedKey()) return repeated;
    }
    for (const Node& item : items) {
        if (const std::string* repeated = item.RepeatedKey()) return repeated;
    }
    return nullptr;
}

}  // namespace engine
