#pragma once

#include <string>

namespace rozized {

namespace RandomKeyGenerator {
/// Letters and digits.
std::string GetRandomKey(int keyLength = 3);
}  // namespace RandomKeyGenerator

}  // namespace rozized
