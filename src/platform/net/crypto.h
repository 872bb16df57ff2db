#pragma once

#include <optional>
#include <string>
#include <string_view>

// Ciphers and digests over bytes kept in std::string. Safe on any thread.
namespace engine::crypto {

/// AES-256-CBC with PKCS #7 padding. Null unless the key has 32 bytes and the vector 16.
std::optional<std::string> EncryptAes256(std::string_view plain, std::string_view key, std::string_view vector);
/// Null also for a wrong length or padding.
std::optional<std::string> DecryptAes256(std::string_view cipher, std::string_view key, std::string_view vector);

/// PBKDF2 with HMAC-SHA-1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t size);
std::string Sha512(std::string_view bytes);
/// From the system's secure source, and so not repeated by a seed.
std::string RandomBytes(std::size_t count);

std::string ToBase64(std::string_view bytes);
/// Null for anything but the standard alphabet with its padding.
std::optional<std::string> FromBase64(std::string_view text);
/// Lower case.
std::string ToHex(std::string_view bytes);
/// A random (version 4) GUID: 36 characters of lower-case hex with hyphens.
std::string NewGuid();

}  // namespace engine::crypto
