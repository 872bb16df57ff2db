/*
 * Turns JSON text into a Node tree and back. On the way in, rapidjson's reader calls the handler
 * for each value, key and bracket, the handler passes nodes on to a NodeBuilder, and the finished
 * root is moved out of the builder once the parse has succeeded. On the way out, WriteNode walks
 * the tree recursively and drives a rapidjson writer. Numbers travel as text in both directions,
 * so their digits are not rounded.
 */
#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#include "platform/reflect/node_builder.h"

namespace engine {
namespace {

/// Keeps a hostile text from exhausting the stack.
constexpr std::size_t kDeepestNesting = 100;

struct JsonHandler : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonHandler> {
    bool Null() { return Value({}); }
    bool Bool(bool value) { return Value(value); }
    // The parse flag in ParseJson makes the reader send numbers here as they were written, so 0.10
    // stays 0.10.
    bool RawNumber(const char* text, unsigned size, bool) { return Value({Node::Kind::Number, {text, size}}); }
    // Keys arrive here too, because the base handler's Key forwards to String; the builder tells a
    // key from a value by their turns.
    bool String(const char* text, unsigned size, bool) { return Value(std::string(text, size)); }
    bool StartObject() { return Open(Node::Map()); }
    bool StartArray() { return Open(Node::List()); }
    bool EndObject(unsigned) { return Close(); }
    bool EndArray(unsigned) { return Close(); }

    bool Value(Node node) {
        builder.Value(std::move(node));
        return true;
    }
    bool Open(Node node) {
        builder.Open(std::move(node));
        // Returning false makes the reader stop with a termination error: the 100th open container
        // still passes, the 101st ends the parse.
        return builder.Depth() <= kDeepestNesting;
    }
    bool Close() {
        builder.Close();
        return true;
    }

    NodeBuilder builder;
};

// A template because rapidjson's writers have no virtual methods: through a reference to the plain
// Writer, the pretty one would lose its line breaks and indentation.
template <class Writer>
void WriteNode(Writer& writer, const Node& node) {
    const std::string& text = node.Text();
    switch (node.GetKind()) {
        case Node::Kind::Null: writer.Null(); break;
        case Node::Kind::Bool: writer.Bool(text == "true"); break;
        case Node::Kind::Number: writer.RawValue(text.data(), text.size(), rapidjson::kNumberType); break;
        case Node::Kind::String: writer.String(text.data(), text.size()); break;
        case Node::Kind::List:
            writer.StartArray();
            for (const Node& item : node.Items()) WriteNode(writer, item);
            writer.EndArray();
            break;
        case Node::Kind::Map:
            writer.StartObject();
            for (const auto& [key, value] : node.Members()) {
                writer.Key(key.data(), key.size());
                WriteNode(writer, value);
            }
            writer.EndObject();
            break;
    }
}

}  // namespace

std::optional<Node> Node::ParseJson(std::string_view text, std::string* error) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    JsonHandler handler;
    const rapidjson::ParseResult result =
        rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, handler);
    if (result) return std::move(handler.builder.result);
    if (error) *error = fmt::format("JSON parse error at {}: {}", result.Offset(), GetParseError_En(result.Code()));
    return std::nullopt;
}

std::string Node::ToJson(bool pretty) const {
    rapidjson::StringBuffer buffer;
    if (pretty) {
        rapidjson::PrettyWriter writer(buffer);
        WriteNode(writer, *this);
    } else {
        rapidjson::Writer writer(buffer);
        WriteNode(writer, *this);
    }
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace engine
