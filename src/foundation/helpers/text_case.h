#pragma once

#include <string>
#include <string_view>

namespace rozized {

namespace TextCase {
/// "PlayTime" gives "play_time", and "ABC" gives "a_b_c".
std::string ConvertToSnakeCase(std::string_view value);
}  // namespace TextCase

}  // namespace rozized
