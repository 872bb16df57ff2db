/*
 * Encrypts with AES-256 and wraps the bytes in Base64; decrypting takes the same steps backwards.
 * Both directions derive the key anew from password and salt, so one object's results can be read
 * by another only if all three secrets match.
 */
#include "services/tools/aes.h"

#include "platform/core/text.h"
#include "platform/net/crypto.h"
#include "platform/storage/settings.h"

namespace rozized {

namespace crypto = engine::crypto;

namespace {
const engine::SettingKey kPassword("tools.password"), kSalt("tools.salt"), kVector("tools.vector");
}  // namespace

AES::AES() : AES(kPassword.Get(), kSalt.Get(), kVector.Get()) {}

AES::AES(std::string password, std::string salt, std::string initialVector)
    : password(std::move(password)), salt(std::move(salt)), initialVector(std::move(initialVector)) {}

std::string AES::Key() const { return password.empty() ? "" : crypto::DeriveKey(password, salt, 1000, 32); }

std::optional<std::string> AES::Encrypt(const std::string& plainText) const {
    const std::optional<std::string> bytes = crypto::EncryptAes256(plainText, Key(), initialVector);
    return bytes ? std::optional(crypto::ToBase64(*bytes)) : std::nullopt;
}

std::optional<std::string> AES::Decrypt(const std::string& cipherText) const {
    // A text that has travelled in a URL has blanks for its plus signs.
    const std::optional<std::string> bytes = crypto::FromBase64(engine::ReplaceAll(cipherText, " ", "+"));
    std::optional<std::string> text = bytes ? crypto::DecryptAes256(*bytes, Key(), initialVector) : std::nullopt;
    // Trailing zero bytes are dropped as padding, so a text that itself ends in them does not come
    // back whole. If nothing else is there, npos + 1 wraps to 0 and the text becomes empty.
    if (text) text->erase(text->find_last_not_of('\0') + 1);
    return text;
}

}  // namespace rozized
