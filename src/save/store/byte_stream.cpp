/*
 * Turns numbers and texts into bytes and back. The stream does not mark its types, so a reader
 * must ask for them in the order they were written; its calls all come down to Take, which checks
 * the bounds and moves on.
 */
#include "save/store/byte_stream.h"

#include <bit>
#include <stdexcept>

namespace rozized {

void ByteWriter::Int32(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::Float(float value) { Int32(std::bit_cast<std::int32_t>(value)); }

void ByteWriter::String(std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 becomes 0xAC 0x02: the low seven bits with the top bit set, then 300 >> 7 =
    // 2.
    for (; length > 0x7F; length >>= 7) Byte(static_cast<std::uint8_t>(length | 0x80));
    Byte(static_cast<std::uint8_t>(length));
    bytes.append(text);
}

std::int32_t ByteReader::Int32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(value);
}

float ByteReader::Float() { return std::bit_cast<float>(Int32()); }

std::string ByteReader::String() {
    std::uint64_t length = 0;
    // Five groups hold 35 bits, enough for a 32-bit length; a fifth byte that still announces
    // another is refused.
    for (int group = 0; group < 5; ++group) {
        const std::uint64_t bits = Byte();
        length |= (bits & 0x7F) << (7 * group);
        if (bits < 0x80) return std::string(Take(length));
    }
    throw std::runtime_error("The length of a text is malformed");
}

std::string_view ByteReader::Take(std::uint64_t count) {
    if (count > rest.size()) throw std::runtime_error("The data ends early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

}  // namespace rozized
