#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/object.h"
#include "platform/reflect/node.h"

namespace engine {

class Entity;
class TypeInfo;

/// Tests whether an object is of some class or has some interface.
struct TypeFilter {
    template <class T>
    static TypeFilter Of() {
        return {[](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }, &typeid(T)};
    }
    std::string Name() const;

    bool (*accepts)(Object&);
    const std::type_info* type;
};

/// The circumstances in which a value is read. Content is read strictly; saved JSON leniently, so that a value of the
/// wrong form keeps its default and an unknown key is ignored.
class Reader {
public:
    /// `context` is the object from which names of other objects are looked up.
    static Reader ForContent(Entity* context = nullptr) { return {true, context}; }
    static Reader ForJson() { return {false, nullptr}; }

    bool IsContent() const { return content; }
    Entity* Context() const { return context; }
    /// Reports a content error; for JSON only counts it.
    void Fail(const Node& where, std::string_view message) const;
    /// How many values of JSON did not fit their fields.
    int Mismatches() const { return mismatches; }
    /// The object or component that a reference in content names; null, and reported, when there is none.
    Object* FindObject(const Node& reference, TypeFilter filter) const;

private:
    Reader(bool content, Entity* context) : content(content), context(context) {}

    bool content;
    Entity* context;
    mutable int mismatches = 0;
};

/// Which objects have been copied to which, so that references inside a copy point into the copy.
class CopyMap {
public:
    void Reserve(std::size_t objects) { copies.reserve(objects); }
    void Add(const Object& from, Object& to);
    /// Call once, after the last Add.
    void Seal();
    /// Points the reference at the copy of its target, when there is one.
    void Redirect(RefBase& ref) const;

private:
    std::vector<std::pair<std::uint32_t, Object*>> copies;
};

/// How the values of one C++ type are read, written and copied.
struct Codec {
    void (*read)(void* value, const Node& node, Reader& reader);
    Node (*write)(const void* value);
    void (*copy)(void* to, const void* from, const CopyMap& map);
    /// These three are only for references and lists of them.
    bool (*isUnset)(const void* value) = nullptr;
    bool (*offer)(void* value, Object& candidate) = nullptr;
    bool takesMany = false;
};

/// Where a reference that content leaves out is looked for. A list takes every match; inactive objects count.
enum class Wiring {
    None,
    Self,      ///< On the same object.
    Parents,   ///< On the same object, then on each one above it.
    Children,  ///< On the same object, then below it, depth first.
    Nearby,    ///< As Children; failing that, as Children of each object above it in turn.
};

class FieldInfo {
public:
    /// Content must give the field (or, for a reference, wiring must find it).
    FieldInfo& Required() {
        required = true;
        return *this;
    }
    FieldInfo& Wire(Wiring where) {
        wiring = where;
        return *this;
    }

    void* In(void* object) const { return static_cast<char*>(object) + offset; }
    const void* In(const void* object) const { return static_cast<const char*>(object) + offset; }

    std::string name;
    std::ptrdiff_t offset = 0;
    const Codec* codec = nullptr;
    bool required = false;
    Wiring wiring = Wiring::None;
};

struct MethodInfo {
    std::string name;
    std::size_t parameterCount = 0;
    /// Of the class that declares the method, within the described one.
    std::ptrdiff_t offset = 0;
    /// Arguments that are left out or do not fit take their type's default.
    std::function<Node(void* object, std::span<const Node> arguments)> call;
};

/// What a class has said about itself in its Describe. `object` is always the address of the whole object.
class TypeInfo {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// Every registered class, by name.
    static std::vector<const TypeInfo*> All();

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    void Read(void* object, const Node& node, Reader& reader) const;
    void ReadField(void* object, std::string_view fieldName, const Node& value, Reader& reader) const;
    /// Reports each required field that is neither in `given` nor, being a reference, set.
    void CheckRequired(const void* object, const std::function<bool(const std::string&)>& given, Source source) const;
    Node Write(const void* object) const;
    void Copy(void* to, const void* from, const CopyMap& map) const;

    std::string name;
    /// Those of the base class first.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// The field that a bare value in content stands for; empty when there is none.
    std::string shorthand;
    int executionOrder = 0;
    /// Null for abstract classes and plain records.
    std::unique_ptr<Object> (*create)() = nullptr;
    bool isComponent = false;
    /// A component class whose OnStart does nothing.
    bool startsEmpty = false;
    /// The described class it derives from, if any.
    const TypeInfo* base = nullptr;

    // Learnt while the game runs. A class is used by content also where content uses a class derived from it.
    mutable bool usedByContent = false;
    mutable unsigned unusedHooks = 0;
};

/// The value of a described field, or the result of a described method without parameters.
std::optional<Node> ReadMember(Object& object, std::string_view name);
/// Calls a described method; false when the object's class has none of that name.
bool CallMethod(Object& object, std::string_view name, std::span<const Node> arguments = {});

namespace detail {
/// The class's name without its namespaces.
std::string ShortName(const std::type_info& type);
TypeInfo& NewTypeInfo(const std::type_info& type);
bool RegisterType(const char* name, const std::type_info& type, const TypeInfo& (*describe)());
}  // namespace detail

}  // namespace engine
