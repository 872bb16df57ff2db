#include "platform/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Table {
    std::vector<std::uint32_t> generations;
    std::vector<Object*> objects;
    std::vector<std::uint32_t> freeSlots;
};

Table& Slots() {
    [[clang::no_destroy]] static Table table;
    return table;
}

}  // namespace

Object* ObjectId::Find() const { return IsAlive() ? Slots().objects[slot] : nullptr; }

Object::Object() {
    Table& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(table.objects.size());
        table.objects.push_back(nullptr);
        table.generations.push_back(1);
        ObjectId::generations = table.generations.data();
    }
    objectId.slot = table.freeSlots.back();
    objectId.generation = table.generations[objectId.slot];
    table.freeSlots.pop_back();
    table.objects[objectId.slot] = this;
}

Object::~Object() {
    KillReferences();
    Slots().objects[objectId.slot] = nullptr;
    Slots().freeSlots.push_back(objectId.slot);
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
