/*
 * Keeps the descriptions of reflected classes and uses them to read, write, copy and call into
 * objects. RegisterType only notes a name and a function; the description itself is built when
 * that function first runs, through NewTypeInfo, AddBase and AddField, and is kept from then on.
 * Reading, writing and copying then go field by field, adding the field's offset to the address of
 * the whole object and leaving the value to its codec. ReadMember and CallMethod start from a live
 * object and find the description by its dynamic type.
 */
#include "platform/reflect/type_info.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <map>
#include <mutex>
#include <typeindex>

#include "platform/core/log.h"
#include "platform/reflect/type.h"

namespace engine {
namespace {

struct Registration {
    const std::type_info* type;
    const TypeInfo& (*describe)();
};

struct Registry {
    /// Records are also written as JSON on other threads, and are described on first use.
    std::recursive_mutex mutex;
    // A map never moves its elements, so the TypeInfo references and base pointers handed out stay
    // valid as more classes are described.
    std::map<std::type_index, TypeInfo> described;
    std::map<std::string, Registration, std::less<>> registered;
};

// Built on first call, since registrations run during static initialisation in an order that is
// not fixed across source files. It is never destroyed, so code that runs at exit can still use
// it.
Registry& Types() {
    [[clang::no_destroy]] static Registry registry;
    return registry;
}

// Field and method offsets count from the start of the most derived object, which need not be
// where its Object part lies; dynamic_cast to void* finds that start.
char* AddressOfWhole(Object& object) {
    void* whole = dynamic_cast<void*>(&object);
    return static_cast<char*>(whole);
}

}  // namespace

namespace detail {

std::string ShortName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    // Searches for the last colon before any template arguments: engine::Type<engine::Node>
    // becomes Type<engine::Node>. Without a colon, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

TypeInfo& NewTypeInfo(const std::type_info& type) {
    const std::lock_guard lock(Types().mutex);
    TypeInfo& info = Types().described[type];
    info.name = ShortName(type);
    for (const auto& [name, registration] : Types().registered) {
        // The name content uses replaces the short C++ name, so messages show the registered one.
        if (*registration.type == type) info.name = name;
    }
    return info;
}

bool RegisterType(const char* name, const std::type_info& type, const TypeInfo& (*describe)()) {
    const auto [entry, added] = Types().registered.emplace(name, Registration{&type, describe});
    // The first registration of a name stays in force. Repeating it for the same class is silent,
    // though the result is false.
    if (!added && *entry->second.type != type) LogError(fmt::format("Two classes are registered as '{}'", name));
    return added;
}

// The reference points into a vector, so finish calls such as Required() on it before the next
// field is added.
FieldInfo& AddField(TypeInfo& info, std::string_view name, std::ptrdiff_t offset, const Codec& codec) {
    return info.fields.emplace_back(FieldInfo{std::string(name), offset, &codec});
}

void AddBase(TypeInfo& info, const TypeInfo& base, std::ptrdiff_t offset) {
    info.base = &base;
    // Inherited offsets are rebased onto the derived class: a field at 16 in a base that lies at 8
    // ends up at 24. Methods need the same, because their call casts the address to the class that
    // declared them.
    for (const FieldInfo& field : base.fields) info.fields.emplace_back(field).offset += offset;
    for (const MethodInfo& method : base.methods) info.methods.emplace_back(method).offset += offset;
    // These overwrite what the derived class has set, which is why Base has to come first in a
    // Describe.
    info.shorthand = base.shorthand;
    info.executionOrder = base.executionOrder;
}

// Type subtracts this address from that of a member or base. It cannot use null instead, as
// casting a null pointer to a base gives null again and hides the offset.
char* LayoutProbe() {
    alignas(64) static char probe[1 << 16];
    return probe;
}

}  // namespace detail

std::string TypeFilter::Name() const { return detail::ShortName(*type); }

void Reader::Fail(const Node& where, std::string_view message) const {
    if (content) {
        ReportContentError(where.GetSource(), message);
    } else {
        ++mismatches;
    }
}

void CopyMap::Add(const Object& from, Object& to) { copies.emplace_back(from.GetObjectId().slot, &to); }

// Redirect does a binary search by slot, which needs the entries in rising order.
void CopyMap::Seal() {
    // A copy is made in the order in which its source was, so the slots mostly rise already.
    if (!std::ranges::is_sorted(copies, {}, &decltype(copies)::value_type::first)) std::ranges::sort(copies);
}

void CopyMap::Redirect(RefBase& ref) const {
    const Object* source = ref.id.Find();
    if (!source) return;
    const auto copy = std::ranges::lower_bound(copies, ref.id.slot, {}, &decltype(copies)::value_type::first);
    // The search yields the first slot that is not lower: with 3 and 7 stored, 5 lands on 7. Such
    // a target was not copied, and the reference keeps pointing at the original.
    if (copy == copies.end() || copy->first != ref.id.slot) return;
    // Source and copy are of one class, so the referred-to base or interface lies at the same offset in both.
    const std::ptrdiff_t offset = static_cast<const char*>(ref.pointer) - reinterpret_cast<const char*>(source);
    ref.pointer = reinterpret_cast<char*>(copy->second) + offset;
    ref.id = copy->second->GetObjectId();
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto entry = Types().registered.find(name);
    return entry == Types().registered.end() ? nullptr : &entry->second.describe();
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    {
        // The lock must end before describe() below. That call may wait for another thread that is
        // initialising the same static in TypeOf, and that thread needs this mutex in NewTypeInfo.
        const std::lock_guard lock(Types().mutex);
        if (const auto entry = Types().described.find(type); entry != Types().described.end()) return &entry->second;
    }
    for (const auto& [name, registration] : Types().registered) {
        if (*registration.type == type) return &registration.describe();
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, registration] : Types().registered) all.push_back(&registration.describe());
    return all;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto field = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return field == fields.end() ? nullptr : &*field;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    const auto method = std::ranges::find(methods, methodName, &MethodInfo::name);
    return method == methods.end() ? nullptr : &*method;
}

void TypeInfo::Read(void* object, const Node& node, Reader& reader) const {
    if (!node.IsMap()) {
        if (shorthand.empty()) return reader.Fail(node, fmt::format("{} needs a map of fields", name));
        return ReadField(object, shorthand, node, reader);
    }
    for (const auto& [key, value] : node.Members()) ReadField(object, key, value, reader);
    if (reader.IsContent()) {
        // A key that is present but null counts as not given.
        CheckRequired(object, [&](const std::string& key) { return !node[key].IsNull(); }, node.GetSource());
    }
}

void TypeInfo::ReadField(void* object, std::string_view fieldName, const Node& value, Reader& reader) const {
    if (const FieldInfo* field = FindField(fieldName)) return field->codec->read(field->In(object), value, reader);
    // JSON may hold keys of other versions.
    if (reader.IsContent()) reader.Fail(value, fmt::format("{} has no field '{}'", name, fieldName));
}

void TypeInfo::CheckRequired(const void* object, const std::function<bool(const std::string&)>& given,
                             Source source) const {
    for (const FieldInfo& field : fields) {
        if (!field.required || given(field.name)) continue;
        // Only references have isUnset; one that already points somewhere passes. A missing
        // required field of another type is reported.
        if (field.codec->isUnset && !field.codec->isUnset(field.In(object))) continue;
        ReportContentError(source, fmt::format("{} needs '{}'", name, field.name));
    }
}

Node TypeInfo::Write(const void* object) const {
    Node map = Node::Map();
    for (const FieldInfo& field : fields) map.Append(field.name, field.codec->write(field.In(object)));
    return map;
}

void TypeInfo::Copy(void* to, const void* from, const CopyMap& map) const {
    for (const FieldInfo& field : fields) field.codec->copy(field.In(to), field.In(from), map);
}

// A field wins over a method of the same name. A method that returns nothing gives a null node,
// while nullopt means there is no such member or the method takes parameters.
std::optional<Node> ReadMember(Object& object, std::string_view name) {
    const TypeInfo* type = TypeInfo::Find(typeid(object));
    if (!type) return std::nullopt;
    char* whole = AddressOfWhole(object);
    if (const FieldInfo* field = type->FindField(name)) return field->codec->write(field->In(whole));
    const MethodInfo* method = type->FindMethod(name);
    if (!method || method->parameterCount > 0) return std::nullopt;
    return method->call(whole + method->offset, {});
}

// The result of the method is dropped, and true says only that it was found and called. Surplus
// arguments are ignored.
bool CallMethod(Object& object, std::string_view name, std::span<const Node> arguments) {
    const TypeInfo* type = TypeInfo::Find(typeid(object));
    const MethodInfo* method = type ? type->FindMethod(name) : nullptr;
    if (method) method->call(AddressOfWhole(object) + method->offset, arguments);
    return method != nullptr;
}

}  // namespace engine
