#include "platform/core/object.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

namespace engine {
namespace {

/// The slots that are free, a bit each, with a bit for each word of those that has a free one. The lowest is handed out
/// first, in a few steps however many there are: objects made together then sit side by side in the tables, as they
/// did when the tables were new, instead of wherever the objects destroyed last had been, and a pass over a crowd of
/// them reads the tables in order.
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

    std::optional<std::uint32_t> TakeLowest() {
        while (lowestGroup < summary.size() && summary[lowestGroup] == 0) ++lowestGroup;
        if (lowestGroup == summary.size()) return std::nullopt;
        const std::size_t word = lowestGroup * kBits + std::countr_zero(summary[lowestGroup]);
        const auto slot = static_cast<std::uint32_t>(word * kBits + std::countr_zero(bits[word]));
        bits[word] &= bits[word] - 1;
        if (bits[word] == 0) summary[lowestGroup] &= ~Bit(word % kBits);
        return slot;
    }

private:
    static constexpr std::size_t kBits = 64;
    static std::uint64_t Bit(std::size_t at) { return std::uint64_t{1} << at; }

    std::vector<std::uint64_t> bits, summary;
    /// No group of words below this has a free slot.
    std::size_t lowestGroup = 0;
};

struct Table {
    std::vector<std::uint32_t> generations;
    std::vector<Object*> objects;
    FreeSlots freeSlots;
};

Table& Slots() {
    [[clang::no_destroy]] static Table table;
    return table;
}

}  // namespace

Object* ObjectId::Find() const { return IsAlive() ? Slots().objects[slot] : nullptr; }

Object::Object() {
    Table& table = Slots();
    if (const std::optional<std::uint32_t> free = table.freeSlots.TakeLowest()) {
        objectId.slot = *free;
    } else {
        objectId.slot = table.objects.size();
        table.objects.push_back(nullptr);
        table.generations.push_back(1);
        ObjectId::generations = table.generations.data();
    }
    objectId.generation = table.generations[objectId.slot];
    table.objects[objectId.slot] = this;
}

Object::~Object() {
    KillReferences();
    Slots().objects[objectId.slot] = nullptr;
    Slots().freeSlots.Add(objectId.slot);
}

void Object::KillReferences() {
    if (IsAlive()) ++Slots().generations[objectId.slot];
}

void RefBase::ThrowMissing() { throw MissingReference(); }

Owner Owner::Process() {
    [[clang::no_destroy]] static const Object process;
    return process;
}

}  // namespace engine
