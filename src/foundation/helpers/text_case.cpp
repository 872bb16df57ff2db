/*
 * Puts an underscore before every capital A to Z except at the very start, then lowers the whole
 * text.
 */
#include "foundation/helpers/text_case.h"

#include "platform/engine.h"

namespace rozized {

std::string TextCase::ConvertToSnakeCase(std::string_view value) {
    std::string parted;
    for (char letter : value) {
        if (letter >= 'A' && letter <= 'Z' && !parted.empty()) parted += '_';
        parted += letter;
    }
    return engine::ToLower(parted);
}

}  // namespace rozized
