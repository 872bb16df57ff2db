/*
 * Reads what a picture is for out of its names: the image name gives colour index, highlight and
 * icon use, and the attachment name gives the eye variant and the placeholder.
 */
#include "dressup/catalogue/attachment_data.h"

#include <algorithm>

#include "platform/core/text.h"

namespace rozized {
namespace {

constexpr std::array COLOR_TAGS{"_c0", "_c1", "_c2"};
constexpr std::array HIGHLIGHT_TAGS{"_h0", "_h1", "_h2"};
constexpr std::string_view kIris = "iris";

// The tag may stand anywhere in the name; the lowest index wins when several occur, and -1 means
// none.
int TagIndex(std::string_view name, const std::array<const char*, 3>& tags) {
    const auto found = std::ranges::find_if(tags, [&](const char* tag) { return engine::Contains(name, tag); });
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

}  // namespace

AttachmentData AttachmentData::FromImage(std::string imageName, std::string attachmentName) {
    AttachmentData data;
    const int highlightIndex = TagIndex(imageName, HIGHLIGHT_TAGS);
    data.IsHighlight = highlightIndex != -1;
    // Highlight tags go first: a name with both "_h1" and "_c0" is a highlight of index 1.
    data.ColorIndex = data.IsHighlight ? highlightIndex : TagIndex(imageName, COLOR_TAGS);
    data.IsIconPart = !engine::Contains(imageName, "optional");
    // The name is moved only after the last test that reads it.
    data.ImageName = std::move(imageName);
    data.AttachmentName = std::move(attachmentName);
    return data;
}

std::string AttachmentData::IrisVariant() const {
    if (!AttachmentName.starts_with(kIris)) return "";
    const std::string rest = AttachmentName.substr(kIris.size());
    // "iris12_left" gives "12", and PlaceholderName then gives "iris_left". When only digits
    // follow, the search finds no end and the whole rest is taken.
    return rest.substr(0, rest.find_first_not_of("0123456789"));
}

std::string AttachmentData::PlaceholderName() const {
    const std::size_t digits = IrisVariant().size();
    return digits == 0 ? AttachmentName : std::string(AttachmentName).erase(kIris.size(), digits);
}

}  // namespace rozized
