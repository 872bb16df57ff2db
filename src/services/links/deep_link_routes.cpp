/*
 * Turns the query of a deep link into named values and logs those that cannot be converted to the
 * type asked for.
 */
#include "services/links/deep_link_routes.h"

#include "platform/net/uri.h"
#include "services/tools/sdk_debug.h"

namespace rozized {
namespace {

// Accepts letters, digits, underscores and dots, but no leading dot. Taking unsigned char matters,
// as std::isalnum is undefined for negative values.
bool IsParameterName(const std::string& name) {
    const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    return !name.empty() && name[0] != '.' && std::ranges::all_of(name, fits);
}

}  // namespace

std::optional<DeepLinkQuery> DeepLinkQuery::Parse(const std::string& query) {
    DeepLinkQuery parsed;
    // A question mark also separates pairs, so "a=1?b=2" gives both a and b.
    for (const std::string& pair : engine::Split(engine::ReplaceAll(query, "?", "&"), '&')) {
        const std::string name = pair.substr(0, pair.find('='));
        // Skips pairs without a value: "a" and "a=" are no longer than the name plus one
        // character.
        if (!IsParameterName(name) || pair.size() <= name.size() + 1) continue;
        // Unescaping comes after the split, so "a=1%262" yields "1&2" as one value. A name given
        // twice rejects the whole query, even if the values agree.
        if (!parsed.values.emplace(name, engine::Uri::Unescape(pair.substr(name.size() + 1))).second)
            return std::nullopt;
    }
    return parsed;
}

// The name must have been parsed, because values.at throws for an unknown one.
void DeepLinkQuery::LogBadValue(const std::string& name, const std::type_info& type) const {
    const std::string typeName = engine::detail::ShortName(type);
    SDKDebug::Log(
        SDKDebug::ServiceName::DeepLinking,
        fmt::format(
            "[DeepLinking] Error! Provided parameter {} cannot be converted to {}. \nFull message: the value is '{}'",
            engine::ForLog(name), typeName, engine::ForLog(values.at(name))));
    engine::LogWarning(fmt::format("The link's parameter {} is not a {}: '{}'", engine::ForLog(name), typeName,
                                   engine::ForLog(values.at(name))));
}

}  // namespace rozized
