/*
 * Wraps OpenSSL's ciphers, digests, random source and Base64 in functions over whole byte strings.
 * Both AES directions go through RunAes, NewGuid builds on RandomBytes and ToHex, and FromBase64
 * checks its result with ToBase64. Input that cannot be decrypted or decoded gives null, while a
 * failing digest, key derivation or random source throws.
 */
#include "platform/net/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace engine::crypto {
namespace {

constexpr std::size_t kBlockSize = 16;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::optional<std::string> RunAes(std::string_view input, std::string_view key, std::string_view vector, bool encrypt) {
    // OpenSSL takes both as bare pointers without a length and would read past the end of a
    // shorter one.
    if (key.size() != 32 || vector.size() != kBlockSize) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32. The spare block makes room
    // for that, and the resize below cuts the output to what was written.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // Update writes whole blocks, and Final puts the last one behind them. In decryption Final is
    // the step that fails on a wrong length or padding.
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::optional<std::string> EncryptAes256(std::string_view plain, std::string_view key, std::string_view vector) {
    return RunAes(plain, key, vector, true);
}

std::optional<std::string> DecryptAes256(std::string_view cipher, std::string_view key, std::string_view vector) {
    return RunAes(cipher, key, vector, false);
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t size) {
    std::string key(size, '\0');
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length is passed with it.
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), Size(password), In(salt), Size(salt), iterations, Size(key),
                                Out(key))) {
        throw std::runtime_error("Cannot derive a key");
    }
    return key;
}

std::string Sha512(std::string_view bytes) {
    std::string digest(64, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha512(), nullptr)) {
        throw std::runtime_error("Cannot compute a digest");
    }
    return digest;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes can also return -1, which a plain truth test would take for success.
    if (RAND_bytes(Out(bytes), Size(bytes)) != 1) throw std::runtime_error("The system has no secure random source");
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock writes a zero behind the text, hence the one byte more: 4 bytes become 8
    // characters, so 9 are reserved and 8 kept.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

// Accepts just the spelling that ToBase64 would give: "QR==" decodes to the same byte as "QQ=="
// but is turned down.
std::optional<std::string> FromBase64(std::string_view text) {
    if (text.empty()) return "";
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), Size(text)) < 0) return std::nullopt;
    // The decoder returns padding as zero bytes: "QQ==" gives 3 bytes, and each of the two tests
    // takes one off, which leaves 1.
    bytes.resize(bytes.size() - text.ends_with("=") - text.ends_with("=="));
    // The decoder lets blanks and misplaced padding through.
    return ToBase64(bytes) == text ? std::optional(bytes) : std::nullopt;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    // The upper half of byte 6 holds the version, so 0xE7 becomes 0x47 and the third group starts
    // with a 4.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, the variant, so the fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = ToHex(bytes);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

}  // namespace engine::crypto
