/*
 * Builds a key from independent draws among 62 characters, so characters and whole keys can
 * repeat; a length below 1 gives empty text.
 */
#include "foundation/helpers/random_key.h"

#include "platform/engine.h"

namespace rozized {

std::string RandomKeyGenerator::GetRandomKey(int keyLength) {
    constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string key;
    for (int i = 0; i < keyLength; ++i) key += kCharacters[engine::Random::Index(kCharacters.size())];
    return key;
}

}  // namespace rozized
