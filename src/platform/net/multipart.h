#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A multipart/form-data body with one binary file field.
struct MultipartFile {
    /// The Content-Type header, with its boundary.
    std::string contentType;
    std::string body;

    /// Quotes and line breaks in the names are percent-escaped, so that a name cannot end its header early.
    static MultipartFile Make(std::string_view fieldName, std::string_view fileName, std::string_view fileContentType,
                              std::string_view bytes);
    static std::string EscapeHeaderValue(std::string_view text);
};

}  // namespace engine
