#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An absolute URI in pieces. The path and the query keep their escapes.
struct Uri {
    /// Null for a text without a scheme, or with a malformed authority or a control character.
    static std::optional<Uri> Parse(std::string_view text);

    /// Percent-encodes all but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    /// A '+' and a malformed escape stay as they are.
    static std::string Unescape(std::string_view text);

    /// Lower case.
    std::string scheme;
    /// The host in lower case, and the port if there is one.
    std::string authority;
    std::string path;
    /// With its '?', or empty.
    std::string query;
};

}  // namespace engine
