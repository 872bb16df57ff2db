/*
 * Turns one YAML document into a Node tree whose nodes remember the file and line they came from.
 * The yaml-cpp parser sends its events to the handler, which decides the kind of each scalar and
 * feeds a NodeBuilder. Mistakes go to the caller's string if one was passed and are otherwise
 * reported as content errors; only in the latter case is the raw text also searched for unquoted
 * colours.
 */
#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/core/math.h"
#include "platform/core/text.h"
#include "platform/reflect/node_builder.h"

namespace engine {
namespace {

// The character test comes first so that words and notations a number parser might accept stay
// strings: inf, 0x10 and 1E5 each contain a character outside the set.
Node::Kind KindOfPlain(const std::string& text) {
    if (text == "true" || text == "false") return Node::Kind::Bool;
    const bool numeric = text.find_first_not_of("0123456789.-+e") == text.npos && ParseDouble(text);
    return numeric ? Node::Kind::Number : Node::Kind::String;
}

class YamlHandler : public YAML::EventHandler {
public:
    YamlHandler(Source start, std::string* error) : builder(true), start(start), error(error) {}

    /// The first mistake goes to `error` when there is one.
    void Report(Source at, std::string_view message) const {
        if (!error) return ReportContentError(at, message);
        // Only an empty string is written to, so the caller must pass one in that is empty.
        if (error->empty()) *error = fmt::format("{}: {}", at.ToString(), message);
    }

    Source At(const YAML::Mark& mark) const { return {start.file, start.line + mark.line}; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { builder.Value({Node::Kind::Null, "", At(mark)}); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        // Caught in ParseYaml, which reports it at this mark and drops the tree.
        throw YAML::ParserException(mark, "aliases are not supported; use extends or params");
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t, const std::string& text) override {
        // The parse goes on after a repeated key, so a caller can get a filled tree together with
        // an error.
        if (builder.WouldRepeatKey(text)) Report(At(mark), "'" + text + "' is given twice");
        // The parser tags a plain scalar "?" and a quoted one "!", so a quoted "true" stays a
        // string.
        builder.Value({tag == "?" ? KindOfPlain(text) : Node::Kind::String, text, At(mark)});
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        builder.Open({Node::Kind::List, "", At(mark)});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        builder.Open({Node::Kind::Map, "", At(mark)});
    }
    void OnSequenceEnd() override { builder.Close(); }
    void OnMapEnd() override { builder.Close(); }

    NodeBuilder builder;

private:
    Source start;
    std::string* error;
};

/// YAML takes an unquoted colour for a comment, and the field would silently keep its default.
void ReportUnquotedColors(std::string_view text, Source start) {
    int line = start.line;
    std::size_t counted = 0;
    for (std::size_t at = text.find(": #"); at != text.npos; at = text.find(": #", at + 1)) {
        if (!Color::Parse(text.substr(at + 2, 7))) continue;
        line += static_cast<int>(std::ranges::count(text.substr(counted, at - counted), '\n'));
        counted = at;
        ReportContentError({start.file, line}, "a colour needs quotes");
    }
}

}  // namespace

Node Node::ParseYaml(std::string_view text, Source start, std::string* error) {
    if (!error) ReportUnquotedColors(text, start);
    std::istringstream stream{std::string(text)};
    YamlHandler handler(start, error);
    try {
        YAML::Parser(stream).HandleNextDocument(handler);
    } catch (const YAML::Exception& failure) {
        handler.Report(handler.At(failure.mark), failure.msg);
        return {};
    }
    return std::move(handler.builder.result);
}

}  // namespace engine
