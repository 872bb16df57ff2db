/*
 * Turns nodes into values of the basic types and back, and does the share of enumeration, map and
 * object handling that needs no template parameter. ReadBasic picks a Parse overload by type and
 * turns a false result into a failure noted by the reader; WriteBasic picks a Spell overload.
 * Types with several numbers go through ParseParts and Parts, which pair each number with one
 * letter. ReadEntries and WrapEntries share the key that marks the saved form of a map.
 */
#include "platform/reflect/codec.h"

#include <fmt/format.h>

#include <limits>

namespace engine::detail {
namespace {

constexpr std::string_view kEntriesKey = "_serializedList";

// Leaves the value alone when nothing was parsed. The cast does not check the range, so the int
// overload does that before it calls this.
template <class T, class Parsed>
bool Take(T& value, const std::optional<Parsed>& parsed) {
    if (parsed) value = static_cast<T>(*parsed);
    return parsed.has_value();
}

bool Parse(bool& value, const Node& node) { return Take(value, node.AsBool()); }
bool Parse(std::int64_t& value, const Node& node) { return Take(value, node.AsInt()); }
bool Parse(float& value, const Node& node) { return Take(value, node.AsFloat()); }
bool Parse(double& value, const Node& node) { return Take(value, node.AsDouble()); }

bool Parse(int& value, const Node& node) {
    const auto whole = node.AsInt();
    // A whole number beyond the range of int, such as 3000000000, is refused here instead of being
    // cut down by the cast in Take.
    return whole && std::in_range<int>(*whole) && Take(value, whole);
}

bool Parse(std::string& value, const Node& node) {
    if (node.IsScalar()) value = node.Text();
    return node.IsScalar();
}

bool Parse(Node& value, const Node& node) {
    value = node;
    return true;
}

/// A list of at least two numbers, or a map with one-letter keys. Those left out stay as they are.
template <class T>
bool ParseParts(std::initializer_list<T*> parts, std::string_view letters, const Node& node) {
    // A scalar or null node has no items and so is refused here. For a Vec3, [1, 2] sets x and y
    // and leaves z, while [1] and [1, 2, 3, 4] are refused.
    if (!node.IsMap() && (node.Items().size() < 2 || node.Items().size() > parts.size())) return false;
    bool ok = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Past the end of a short list, Find has no members to search and the part is skipped.
        // Rect passes no letters and therefore insists on four items: substr would throw from the
        // second part on.
        const Node* part = i < node.Items().size() ? &node.Items()[i] : node.Find(letters.substr(i, 1));
        // A bad part does not stop the later ones, so a value may be partly changed when this
        // returns false.
        if (part) ok &= Parse(*parts.begin()[i], *part);
    }
    return ok;
}

bool Parse(Vec2& v, const Node& node) { return ParseParts({&v.x, &v.y}, "xy", node); }
bool Parse(Vec2i& v, const Node& node) { return ParseParts({&v.x, &v.y}, "xy", node); }
bool Parse(Vec3& v, const Node& node) { return ParseParts({&v.x, &v.y, &v.z}, "xyz", node); }
bool Parse(Vec4& v, const Node& node) { return ParseParts({&v.x, &v.y, &v.z, &v.w}, "xyzw", node); }

/// Content gives Euler angles, or just the one about z.
bool Parse(Quat& q, const Node& node) {
    if (node.IsMap()) return ParseParts({&q.x, &q.y, &q.z, &q.w}, "xyzw", node);
    Vec3 angles;
    // A plain 90 sets only the angle about z. On failure the quaternion is still untouched,
    // because the angles are read into a local first.
    if (!(node.IsScalar() ? Parse(angles.z, node) : Parse(angles, node))) return false;
    q = FromEuler(angles);
    return true;
}

bool Parse(Color& c, const Node& node) {
    return node.IsScalar() ? Take(c, Color::Parse(node.Text())) : ParseParts({&c.r, &c.g, &c.b, &c.a}, "rgba", node);
}

/// [left, bottom, right, top].
bool Parse(Rect& r, const Node& node) {
    // Both corners are needed: a missing key gives a null node, which the Vec2 overload refuses.
    if (node.IsMap()) return Parse(r.min, node["min"]) && Parse(r.max, node["max"]);
    return node.Items().size() == 4 && ParseParts({&r.min.x, &r.min.y, &r.max.x, &r.max.y}, "", node);
}

template <class T>
Node Parts(std::initializer_list<T> parts, std::string_view letters) {
    Node map = Node::Map();
    for (std::size_t i = 0; i < parts.size(); ++i) map.Append(std::string(1, letters[i]), parts.begin()[i]);
    return map;
}

// Serves bool, the number types and std::string through Node's implicit constructors, and passes a
// Node field on with all it contains.
Node Spell(const Node& scalar) { return scalar; }
Node Spell(Vec2 v) { return Parts({v.x, v.y}, "xy"); }
Node Spell(Vec2i v) { return Parts({v.x, v.y}, "xy"); }
Node Spell(Vec3 v) { return Parts({v.x, v.y, v.z}, "xyz"); }
Node Spell(Vec4 v) { return Parts({v.x, v.y, v.z, v.w}, "xyzw"); }
Node Spell(Quat q) { return Parts({q.x, q.y, q.z, q.w}, "xyzw"); }
Node Spell(Color c) { return Parts({c.r, c.g, c.b, c.a}, "rgba"); }

Node Spell(const Rect& r) {
    Node map = Node::Map();
    map.Append("min", Spell(r.min));
    map.Append("max", Spell(r.max));
    return map;
}

/// Whether a scalar is of the kind that JSON written from a field of this type has: a text where a text belongs, and
/// so on.
template <Basic T>
bool IsWrittenKind(const Node& node) {
    if constexpr (std::is_same_v<T, std::string>) {
        return node.IsString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return node.GetKind() == Node::Kind::Bool;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return node.IsNumber();
    } else {
        return true;
    }
}

}  // namespace

template <Basic T>
void ReadBasic(T& value, const Node& node, Reader& reader) {
    if (!Parse(value, node)) return reader.Fail(node, fmt::format("{} does not fit this field", node.ToJson()));
    // A number where a text belongs is still taken, but counts against the JSON: a file that only this program
    // writes never holds one, so a strict reader takes it for damage.
    if (!reader.IsContent() && !IsWrittenKind<T>(node)) {
        reader.Fail(node, fmt::format("{} is not of this field's kind", node.ToJson()));
    }
}

template <Basic T>
Node WriteBasic(const T& value) {
    return Spell(value);
}

// Taking their addresses is the short way to have the two functions compiled here for every basic type.
template <class... Types>
constexpr std::tuple kBasicCodecs{std::pair(&ReadBasic<Types>, &WriteBasic<Types>)...};
// These must be the same types as in the Basic concept. The two templates have their bodies only
// here, so a type left out would fail to link where it is used.
[[gnu::used]] constexpr auto kCompiled =
    kBasicCodecs<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Vec2i, Quat, Color, Rect, Node>;

std::optional<int> ReadEnum(const EnumTable& table, const Node& node, Reader& reader) {
    // A number is taken without a look at the table, so one that has no name is accepted too. A
    // number such as 1.5 does not parse as int, goes on to the search by name and fails there.
    if (int number = 0; node.IsNumber() && Parse(number, node)) return number;
    const std::optional<int> value = table.ValueOf(node.Text());
    if (!value) reader.Fail(node, fmt::format("{} is not a value of this field's enumeration", node.ToJson()));
    return value;
}

void ReadEntries(const Node& node, Reader& reader, const std::function<void(const Node&, const Node&)>& entry) {
    if (!node.IsMap()) return reader.Fail(node, "a map is needed here");
    // The presence of this key alone decides the form, so a plain map cannot use it as one of its
    // own keys.
    if (const Node* list = node.Find(kEntriesKey)) {
        if (!list->IsList()) return reader.Fail(*list, "a list of entries is needed here");
        for (const Node& item : list->Items()) {
            // Stops at the first bad entry; those before it have already been handed over.
            if (!item.IsMap()) return reader.Fail(item, "an entry with a key and a value is needed here");
            entry(item["Key"], item["Value"]);
        }
        return;
    }
    // The key becomes a text node with the place of its value, so a mistake in the key is reported
    // at the right line. A key 5 still parses for an int, since parsing goes by the text.
    for (const auto& [key, value] : node.Members()) entry({Node::Kind::String, key, value.GetSource()}, value);
}

void WriteEntry(Node& list, Node key, Node value) {
    Node& entry = list.Add(Node::Map());
    entry.Append("Key", std::move(key));
    entry.Append("Value", std::move(value));
}

Node WrapEntries(Node list) {
    Node map = Node::Map();
    map.Append(std::string(kEntriesKey), std::move(list));
    return map;
}

// A null or dead object becomes a null node. The name is there to be read by people: ReadValue
// does not resolve a Ref unless the reader is for content.
Node WriteObject(const Object* object) { return object && object->IsAlive() ? Node(object->DebugName()) : Node(); }

}  // namespace engine::detail
