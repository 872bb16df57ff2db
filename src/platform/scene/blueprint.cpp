/*
 * Lays content over content to build an object's description, and fills in its parameters on
 * request. Apply first brings in the templates that a description extends, which pass through
 * Apply themselves, and then lets the description's own keys overwrite what they left. Components
 * are merged by key and children by name. The maps hold pointers to nodes as written, so the
 * content must outlive the blueprint; Fill later makes copies in which `$` names are looked up
 * from this object outwards through its parents.
 */
#include "platform/scene/blueprint.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/assets/content.h"
#include "platform/core/text.h"
#include "platform/reflect/type_info.h"

namespace engine {
namespace {

constexpr std::string_view kProperties[] = {"position", "rotation", "scale", "active", "layer", "tag", "if"};
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";
constexpr int kDeepestNesting = 64;

bool IsRemoval(const Node& node) { return node.Text() == "remove"; }

}  // namespace

/// The arithmetic inside `$( )`: numbers, parameters, + - * / and brackets.
class Blueprint::Expression {
public:
    Expression(std::string_view text, std::function<Node(std::string_view)> parameter)
        : rest(text), parameter(std::move(parameter)) {}

    // Descends one level per precedence, from Sum through Product to Factor, so 2 + 3 * 4 gives
    // 14. Text left over at the end, as in `2 3`, makes the result null.
    std::optional<double> Evaluate() {
        const double value = Sum();
        return valid && Trim(rest).empty() ? std::optional(value) : std::nullopt;
    }

private:
    // Trims the space in front even when the symbol does not match; Factor relies on that to find
    // its word at the very start.
    bool Take(char symbol) {
        rest = Trim(rest);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Adds up from the left while reading, so 10 - 4 - 3 is 3.
    double Sum() {
        for (double value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            valid &= Take(')');
            return value;
        }
        // The name letters include digits and the dot, so `1.5` and `size.x` are each one word; it
        // is tried as a number first and as a parameter second.
        const std::string_view word = rest.substr(0, rest.find_first_not_of(kNameLetters));
        rest.remove_prefix(word.size());
        std::optional<double> value = ParseDouble(word);
        if (!value && !word.empty()) value = parameter(word).AsDouble();
        // Reading goes on with 0 after a failure, but `valid` cannot become true again.
        valid &= value.has_value();
        return value.value_or(0);
    }

    std::string_view rest;
    std::function<Node(std::string_view)> parameter;
    bool valid = true;
};

void Blueprint::Apply(const Node& description) {
    if (description.IsNull()) return;
    // A bare name is short for a map with nothing but `extends`.
    if (description.IsScalar()) {
        Extend(description);
        source = description.GetSource();
        return;
    }
    if (!description.IsMap()) return ReportContentError(description.GetSource(), "an object is a map");
    const Node& bases = description["extends"];
    if (bases.IsScalar()) Extend(bases);
    for (const Node& base : bases.Items()) Extend(base);
    // Extend leaves the name of the last base it laid; the first in the list is the one that
    // counts.
    if (!bases.Items().empty()) templateName = bases.Items().front().Text();
    // Set after the bases, whose own Apply calls put their places here.
    source = description.GetSource();
    // Taken in before the other members, so that a key can set a parameter declared in the same
    // description, whichever stands first.
    for (const auto& [key, value] : description["params"].Members()) parameters[key] = &value;

    // The order of the cases matters: a capital letter marks a component, and a parameter goes
    // before a property, so one declared as `scale` takes that key's value.
    for (const auto& [key, value] : description.Members()) {
        if (key == "name" || key == "extends" || key == "params" || key == "abstract") continue;
        if (key == "children") {
            if (value.IsList()) ReportContentError(value.GetSource(), "children are a map by name");
            for (const auto& [path, child] : value.Members()) ApplyChild(path, child);
        } else if (!key.empty() && key[0] >= 'A' && key[0] <= 'Z') {
            ApplyComponent(key, value);
        } else if (const Node** parameter = parameters.Find(key)) {
            *parameter = &value;
        } else if (std::ranges::count(kProperties, key) > 0) {
            properties[key] = &value;
        } else {
            ReportContentError(value.GetSource(), fmt::format("'{}' is no property or parameter of {}", key, name));
        }
    }
}

void Blueprint::Extend(const Node& base) {
    // Two bases may share a third; laying that on again would undo the first one's changes.
    if (std::ranges::count(extended, base.Text()) > 0) return;
    // Noted before Apply, so that templates extending each other in a circle stop at the check
    // above.
    extended.push_back(base.Text());
    // A template with itself among its children escapes that check, as each child is a new
    // blueprint with an empty list. The number of parents puts an end to it.
    int depth = 0;
    for (const Blueprint* above = parent; above; above = above->parent) ++depth;
    if (depth > kDeepestNesting) return ReportContentError(base.GetSource(), "a template contains itself");
    const auto documents = Content::FindDocuments("templates", base.Text());
    if (documents.empty()) {
        return ReportContentError(base.GetSource(), fmt::format("there is no template '{}'", base.Text()));
    }
    Apply(documents.front()->Root());
    // Set after Apply, which may have left the name of a base further down.
    templateName = base.Text();
}

void Blueprint::ApplyComponent(const std::string& key, const Node& fields) {
    auto part = std::ranges::find(components, key, &Part::key);
    if (IsRemoval(fields)) {
        if (part == components.end())
            return ReportContentError(fields.GetSource(), "there is no " + key + " to remove");
        // If a later description names the component again, it starts without fields, at the end
        // of the list.
        components.erase(part);
        return;
    }
    if (part == components.end()) part = components.insert(part, Part{key});
    part->source = fields.GetSource();
    // Merged field by field, so those that the description does not name keep their values.
    for (const auto& [field, value] : fields.Members()) part->fields[field] = &value;
    if (fields.IsMap() || fields.IsNull()) return;
    // `SpriteRenderer#label` is looked up as `SpriteRenderer`; without a '#', the whole key is
    // used.
    const TypeInfo* type = TypeInfo::Find(key.substr(0, key.find('#')));
    if (type && type->shorthand.empty()) return ReportContentError(fields.GetSource(), key + " needs a map of fields");
    if (type) part->fields[type->shorthand] = &fields;
}

// Takes a path one name at a time: `body/arm` finds the child `body` and leaves `arm` to it. A
// longer path reaches only into children that exist, while a single name may make a new one.
void Blueprint::ApplyChild(std::string_view path, const Node& description) {
    const std::size_t slash = path.find('/');
    const std::string childName(path.substr(0, slash));
    auto child = std::ranges::find(children, childName, &Blueprint::name);
    if (child == children.end()) {
        if (slash != path.npos || IsRemoval(description)) {
            return ReportContentError(description.GetSource(), fmt::format("{} has no child '{}'", name, childName));
        }
        // A list leaves its other elements in place, so the parent pointers held by grandchildren
        // stay good as children come and go.
        child = children.emplace(child, childName, this);
        child->source = description.GetSource();
    }
    if (slash != path.npos) {
        child->ApplyChild(path.substr(slash + 1), description);
    } else if (IsRemoval(description)) {
        children.erase(child);
    } else {
        child->Apply(description);
    }
}

bool Blueprint::IsWanted(const Values& values) const {
    const Node* const* condition = values.Find("if");
    if (!condition) return true;
    // Filled in first, so the condition may itself be a parameter.
    const Node value = Fill(**condition);
    return !value.IsNull() && value.AsBool() != false && !(value.IsList() && value.Items().empty());
}

Node Blueprint::Fill(const Node& value) const { return Fill(value, nullptr); }

Node Blueprint::Fill(const Node& value, const Resolving* resolving) const {
    if (value.IsString() && Contains(value.Text(), "$")) return FillText(value, resolving);
    // Keys are copied as they are; parameters are replaced in values alone.
    Node filled(value.GetKind(), value.Text(), value.GetSource());
    for (const Node& item : value.Items()) filled.Add(Fill(item, resolving));
    for (const auto& [key, member] : value.Members()) filled.Append(key, Fill(member, resolving));
    return filled;
}

Node Blueprint::FillText(const Node& value, const Resolving* resolving) const {
    const Source use = value.GetSource();
    const auto parameter = [&](std::string_view key) { return Parameter(key, use, resolving); };
    std::string_view rest = value.Text();
    // A value that is just `$name` gives the parameter's own node, so a list or map stays one.
    // Inside longer text, a `$` without brackets is left as it stands.
    if (rest.size() > 1 && rest[0] == '$' && rest.find_first_not_of(kNameLetters, 1) == rest.npos) {
        return parameter(rest.substr(1));
    }
    std::string text;
    for (std::size_t start; (start = rest.find("$(")) != rest.npos;) {
        std::size_t end = start + 2;
        // Counts brackets to find the matching one, so `$((1 + 2) * 3)` is taken whole. If none
        // matches, `end` stops at the end of the text, and the min below keeps the cut within it.
        for (int open = 1; end < rest.size() && (open += (rest[end] == '(') - (rest[end] == ')')) > 0;) ++end;
        const std::string_view inside = rest.substr(start + 2, end - start - 2);
        text += rest.substr(0, start);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (inside.find_first_not_of(kNameLetters) == inside.npos) {
            const Node piece = parameter(inside);
            // One null parameter makes the whole value null, rather than a text with a gap.
            if (piece.IsNull()) return piece;
            text += piece.Text();
        } else if (const std::optional<double> number = Expression(inside, parameter).Evaluate()) {
            // Seven digits hide the rounding of doubles: 0.1 + 0.2 comes out as 0.3.
            text += fmt::format("{:.7g}", *number);
        } else {
            ReportContentError(use, fmt::format("'{}' cannot be calculated", inside));
        }
    }
    text += rest;
    // Pieces can join into a number: `1$(n)` with n = 5 becomes the number 15.
    return {ParseDouble(text) ? Node::Kind::Number : Node::Kind::String, text, use};
}

Node Blueprint::Parameter(std::string_view key, Source use, const Resolving* resolving) const {
    if (const std::size_t dot = key.find('.'); dot != key.npos) {
        const Node vector = Parameter(key.substr(0, dot), use, resolving);
        // `size.y` gives the item at index 1; a part that is no axis, or lies past the list's end,
        // is looked up as a member.
        const std::size_t axis = std::string_view("xyzw").find(key.substr(dot + 1));
        return axis < vector.Items().size() ? vector.Items()[axis] : vector[key.substr(dot + 1)];
    }
    for (const Blueprint* scope = this; scope; scope = scope->parent) {
        const Node* const* value = scope->parameters.Find(key);
        bool usable = value != nullptr;
        // Passes over a value that is already being filled in, so `size: $size` means the size of
        // an object further out instead of calling itself forever.
        for (const Resolving* open = resolving; usable && open; open = open->outer) usable = open->value != *value;
        if (!usable) continue;
        const Resolving inner{*value, resolving};
        // Filled in by the object that holds the parameter, so names inside the value are looked
        // up from there outwards, not from where it is used.
        return scope->Fill(**value, &inner);
    }
    ReportContentError(use, fmt::format("there is no parameter '{}'", key));
    return {};
}

}  // namespace engine
