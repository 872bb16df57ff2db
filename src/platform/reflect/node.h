#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A place in a content file.
struct Source {
    /// Lives as long as the process; null for data that came from no file.
    const char* file = nullptr;
    int line = 0;

    /// "file:line".
    std::string ToString() const;
};

/// Logs a mistake in content as an error that starts with its file and line.
void ReportContentError(Source source, std::string_view message);

/// A value read from YAML or JSON, or to be written as JSON. Maps keep their order; numbers keep their text.
class Node {
public:
    enum class Kind { Null, Bool, Number, String, List, Map };
    struct Member;

    Node();
    Node(bool value);
    Node(int value);
    Node(std::int64_t value);
    Node(float value);
    Node(double value);
    Node(std::string text);
    Node(const char* text);
    Node(Kind kind, std::string text, Source source = {});
    Node(const Node&);
    Node(Node&&) noexcept;
    Node& operator=(const Node&);
    Node& operator=(Node&&) noexcept;
    ~Node();
    static Node List() { return {Kind::List, ""}; }
    static Node Map() { return {Kind::Map, ""}; }

    /// Null when the text is not JSON; `error` then says why.
    static std::optional<Node> ParseJson(std::string_view text, std::string* error = nullptr);
    /// Reports a syntax error as a content error and gives a null node. `start` is where the text begins.
    /// A text that does not parse gives a null node; the mistake is reported as a content error, or put in `error`
    /// when that is given.
    static Node ParseYaml(std::string_view text, Source start = {"(text)", 1}, std::string* error = nullptr);
    /// Compact, or indented by four blanks.
    std::string ToJson(bool pretty = false) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsString() const { return kind == Kind::String; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }
    Source GetSource() const { return source; }

    /// A scalar as it was written; empty for anything else.
    const std::string& Text() const { return text; }
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInt() const;
    std::optional<double> AsDouble() const;
    std::optional<float> AsFloat() const;

    const std::vector<Node>& Items() const { return items; }
    Node& Add(Node item);

    const std::vector<Member>& Members() const { return members; }
    const Node* Find(std::string_view key) const;
    /// A null node when the key is missing.
    const Node& operator[](std::string_view key) const;
    /// Replaces the key's value, or adds it at the end.
    Node& Set(std::string key, Node value);
    /// Adds at the end without looking for the key.
    Node& Append(std::string key, Node value);
    bool Remove(std::string_view key);
    /// The first key that a map in this tree holds more than once, which JSON allows and a reader can only guess at.
    const std::string* RepeatedKey() const;

private:
    Kind kind = Kind::Null;
    std::string text;
    std::vector<Node> items;
    std::vector<Member> members;
    Source source;
};

struct Node::Member {
    std::string key;
    Node value;
};

}  // namespace engine
