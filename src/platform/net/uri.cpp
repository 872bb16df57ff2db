/*
 * Cuts a URI into scheme, authority, path and query, and writes or reads percent escapes. Parse
 * works from left to right on a shrinking view: each TakeUntil leaves its stop at the front for
 * the next step, so the order of the steps matters. A fragment is dropped.
 */
#include "platform/net/uri.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/text.h"

namespace engine {
namespace {

bool IsAlphanumericOr(unsigned char c, std::string_view others) {
    return (c < 128 && std::isalnum(c)) || others.find(static_cast<char>(c)) != others.npos;
}

bool ConsistsOf(std::string_view text, std::string_view others) {
    return std::ranges::all_of(text, [&](char c) { return IsAlphanumericOr(c, others); });
}

/// Splits off what comes before the first of the stops.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    // Without a stop, the whole text is taken and nothing is left.
    const std::string_view head = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(head.size());
    return head;
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    text = Trim(text);
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' '; })) return std::nullopt;

    Uri uri;
    uri.scheme = ToLower(TakeUntil(text, ":"));
    // An empty text means that no colon was found. An empty scheme passes ConsistsOf, but its [0]
    // is the terminating null, which is no letter.
    if (text.empty() || !ConsistsOf(uri.scheme, "+-.") || !std::isalpha(uri.scheme[0])) return std::nullopt;
    text.remove_prefix(1);
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        const std::string_view authority = TakeUntil(text, "/?#");
        // Drops user information up to the last '@'. Without one, npos + 1 wraps to 0 and all is
        // kept.
        uri.authority = ToLower(authority.substr(authority.rfind('@') + 1));
        if (!ConsistsOf(uri.authority, "-._~:[]%")) return std::nullopt;
    }
    uri.path = ReplaceAll(TakeUntil(text, "?#"), " ", "%20");
    uri.query = ReplaceAll(TakeUntil(text, "#"), " ", "%20");
    return uri;
}

std::string Uri::Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        escaped += IsAlphanumericOr(c, "-._~") ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string Uri::Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must be read: "%41" gives 'A', while "%4g" stops one short and keeps its
        // '%'.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace engine
