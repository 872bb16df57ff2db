#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/core/free_slots.h"
#include "platform/core/object.h"

// Entities and components come and go by the thousand, all of them on the main thread. From the general heap each would
// take its lock once any other thread has started, and after a while of play a new crowd would be spread over the holes
// that everything else has left, so that a pass over it waits for memory at every object. Here objects of one size
// share slabs of their own, and each takes the lowest free cell of the lowest slab that has one: a crowd made together
// lies in order, as it would on a new heap, however long the game has run.

namespace engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_OBJECTS_FROM_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_OBJECTS_FROM_HEAP 1
#endif

#ifndef ENGINE_OBJECTS_FROM_HEAP

constexpr std::size_t kSlabBytes = 64 * 1024;
/// Slabs are taken from the system this many at a time; a page of them becomes memory only once it is written.
constexpr std::size_t kSlabsTakenAtOnce = 32;
constexpr std::size_t kStep = 16;
constexpr std::size_t kSmallestCell = 32;
/// Larger objects are few, and come from the heap.
constexpr std::size_t kLargestCell = 1024;
constexpr std::size_t kWordBits = 64;
constexpr std::size_t kWords = kSlabBytes / kSmallestCell / kWordBits;

/// Lies at the start of its slab, which an address finds by rounding down.
struct Slab {
    /// Its place in the list of its size's slabs.
    std::uint32_t index = 0;
    std::uint32_t cellSize = 0;
    std::uint32_t cells = 0;
    std::uint32_t live = 0;
    /// No word below this has a free cell.
    std::uint32_t lowestWord = 0;
    std::array<std::uint64_t, kWords> freeCells{};

    char* Cells();
    bool IsFull() const { return live == cells; }

    void* Take() {
        while (freeCells[lowestWord] == 0) ++lowestWord;
        std::uint64_t& word = freeCells[lowestWord];
        const std::size_t cell = lowestWord * kWordBits + std::countr_zero(word);
        word &= word - 1;
        ++live;
        return Cells() + cell * cellSize;
    }

    void Give(void* memory) {
        const auto cell = static_cast<std::size_t>(static_cast<char*>(memory) - Cells()) / cellSize;
        freeCells[cell / kWordBits] |= std::uint64_t{1} << (cell % kWordBits);
        lowestWord = std::min(lowestWord, static_cast<std::uint32_t>(cell / kWordBits));
        --live;
    }
};

constexpr std::size_t kHeaderBytes = (sizeof(Slab) + kStep - 1) / kStep * kStep;
static_assert((kSlabBytes - kHeaderBytes) / kSmallestCell <= kWords * kWordBits);

char* Slab::Cells() { return reinterpret_cast<char*>(this) + kHeaderBytes; }

struct SizeClass {
    std::vector<Slab*> slabs;
    FreeSlots withRoom;
};

struct Pool {
    std::array<SizeClass, kLargestCell / kStep + 1> sizes;
    char* untaken = nullptr;
    std::size_t untakenSlabs = 0;

    Slab& NewSlab(std::uint32_t cellSize, std::uint32_t index) {
        if (untakenSlabs == 0) {
            untaken = static_cast<char*>(std::aligned_alloc(kSlabBytes, kSlabBytes * kSlabsTakenAtOnce));
            if (!untaken) throw std::bad_alloc();
            untakenSlabs = kSlabsTakenAtOnce;
        }
        auto* slab = new (untaken) Slab;
        untaken += kSlabBytes;
        --untakenSlabs;
        slab->index = index;
        slab->cellSize = cellSize;
        slab->cells = static_cast<std::uint32_t>((kSlabBytes - kHeaderBytes) / cellSize);
        for (std::size_t cell = 0; cell < slab->cells; cell += kWordBits) {
            const std::size_t count = std::min(kWordBits, slab->cells - cell);
            slab->freeCells[cell / kWordBits] =
                count == kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        }
        return *slab;
    }
};

Pool& Memory() {
    [[clang::no_destroy]] static Pool pool;
    return pool;
}

std::size_t CellSize(std::size_t size) { return std::max(kSmallestCell, (size + kStep - 1) / kStep * kStep); }

#endif

}  // namespace

#ifndef ENGINE_OBJECTS_FROM_HEAP

void* Object::operator new(std::size_t size) {
    if (size > kLargestCell) return ::operator new(size);
    const std::size_t cellSize = CellSize(size);
    SizeClass& kind = Memory().sizes[cellSize / kStep];
    Slab* slab = nullptr;
    if (const std::optional<std::uint32_t> at = kind.withRoom.Lowest()) {
        slab = kind.slabs[*at];
    } else {
        slab = &Memory().NewSlab(static_cast<std::uint32_t>(cellSize), static_cast<std::uint32_t>(kind.slabs.size()));
        kind.slabs.push_back(slab);
        kind.withRoom.Add(slab->index);
    }
    void* memory = slab->Take();
    if (slab->IsFull()) kind.withRoom.Remove(slab->index);
    return memory;
}

void Object::operator delete(void* memory, std::size_t size) {
    if (!memory) return;
    if (size > kLargestCell) return ::operator delete(memory);
    auto* slab = reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(memory) & ~(kSlabBytes - 1));
    if (slab->IsFull()) Memory().sizes[slab->cellSize / kStep].withRoom.Add(slab->index);
    slab->Give(memory);
}

#else

// The sanitizer's own heap sees each object's memory, and finds what is used after it is freed.
void* Object::operator new(std::size_t size) { return ::operator new(size); }
void Object::operator delete(void* memory, std::size_t) { ::operator delete(memory); }

#endif

// An object that asks for more than the usual alignment is rare, and comes from the heap.
void* Object::operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
void Object::operator delete(void* memory, std::size_t, std::align_val_t alignment) {
    ::operator delete(memory, alignment);
}

}  // namespace engine
