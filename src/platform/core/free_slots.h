#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// Numbered places that are free, a bit each, with a bit for each word of those that has a free one. The lowest is
/// found in a few steps however many there are, so that what is made together lands side by side, in the order it was
/// made, rather than wherever what went last had been.
class FreeSlots {
public:
    void Add(std::uint32_t slot) {
        const std::size_t word = slot / kBits;
        if (word >= bits.size()) {
            bits.resize(word + 1);
            summary.resize(word / kBits + 1);
        }
        bits[word] |= Bit(slot % kBits);
        summary[word / kBits] |= Bit(word % kBits);
        lowestGroup = std::min(lowestGroup, word / kBits);
    }

    void Remove(std::uint32_t slot) {
        const std::size_t word = slot / kBits;
        if (word >= bits.size()) return;
        bits[word] &= ~Bit(slot % kBits);
        if (bits[word] == 0) summary[word / kBits] &= ~Bit(word % kBits);
    }

    std::optional<std::uint32_t> Lowest() {
        while (lowestGroup < summary.size() && summary[lowestGroup] == 0) ++lowestGroup;
        if (lowestGroup == summary.size()) return std::nullopt;
        const std::size_t word = lowestGroup * kBits + std::countr_zero(summary[lowestGroup]);
        return static_cast<std::uint32_t>(word * kBits + std::countr_zero(bits[word]));
    }

    std::optional<std::uint32_t> TakeLowest() {
        const std::optional<std::uint32_t> slot = Lowest();
        if (slot) Remove(*slot);
        return slot;
    }

private:
    static constexpr std::size_t kBits = 64;
    static std::uint64_t Bit(std::size_t at) { return std::uint64_t{1} << at; }

    std::vector<std::uint64_t> bits, summary;
    /// No group of words below this has a free slot.
    std::size_t lowestGroup = 0;
};

}  // namespace engine
