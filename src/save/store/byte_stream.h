#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Little-endian numbers, and texts with their length in front in groups of seven bits.
namespace rozized {

class ByteWriter {
public:
    void Byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    void Int32(std::int32_t value);
    void Float(float value);
    void String(std::string_view text);

    std::string bytes;
};

/// Throws std::runtime_error when the data ends early.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }
    std::int32_t Int32();
    float Float();
    std::string String();

private:
    std::string_view Take(std::uint64_t count);

    std::string_view rest;
};

}  // namespace rozized
