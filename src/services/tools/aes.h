#pragma once

#include <optional>
#include <string>

namespace rozized {

/// Turns texts into Base64 cipher texts for the storage that the maker's apps share. The vector is fixed, because a
/// stored key is found by its cipher text. Slow on purpose, and safe on any thread.
class AES {
public:
    /// With the `tools` secrets of the settings file. While those are not set, nothing can be encrypted.
    AES();
    AES(std::string password, std::string salt, std::string initialVector);

    std::optional<std::string> Encrypt(const std::string& plainText) const;
    /// Null for a text that was not encrypted with these secrets.
    std::optional<std::string> Decrypt(const std::string& cipherText) const;

private:
    std::string Key() const;

    std::string password;
    std::string salt;
    std::string initialVector;
};

}  // namespace rozized
