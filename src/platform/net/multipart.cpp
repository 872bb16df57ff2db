/*
 * Builds the body and the matching Content-Type value for sending one file as a form. Make escapes
 * the names and sets the file's bytes between an opening and a closing boundary line; the two
 * strings belong together, since both name the same boundary.
 */
#include "platform/net/multipart.h"

#include <fmt/format.h>

#include "platform/net/crypto.h"

namespace engine {

std::string MultipartFile::EscapeHeaderValue(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '"') {
            escaped += "%22";
        } else if (c == '\r') {
            escaped += "%0D";
        } else if (c == '\n') {
            escaped += "%0A";
        } else if (c == '\0') {
            escaped += "%00";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

MultipartFile MultipartFile::Make(std::string_view fieldName, std::string_view fileName,
                                  std::string_view fileContentType, std::string_view bytes) {
    // Random, so that no file can hold it by chance.
    const std::string boundary = "----rozized-" + crypto::ToHex(crypto::RandomBytes(16));
    MultipartFile form;
    form.contentType = "multipart/form-data; boundary=" + boundary;
    form.body = fmt::format(
        "--{}\r\nContent-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\nContent-Type: {}\r\n\r\n", boundary,
        EscapeHeaderValue(fieldName), EscapeHeaderValue(fileName), EscapeHeaderValue(fileContentType));
    // Raw: the bytes are not escaped, so null bytes and line breaks pass unchanged.
    form.body.append(bytes);
    // The line break before the boundary belongs to the delimiter, not to the file; the two dashes
    // at the end close the form.
    form.body += fmt::format("\r\n--{}--\r\n", boundary);
    return form;
}

}  // namespace engine
