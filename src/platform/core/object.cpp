#include "platform/core/object.h"

#include <optional>
#include <vector>

#include "platform/core/free_slots.h"

namespace engine {
namespace {

struct Table {
    std::vector<std::uint32_t> generations;
    std::vector<Object*> objects;
    /// Objects made together sit side by side in the tables, and a pass over a crowd of them reads the tables in order.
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
