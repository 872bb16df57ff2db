/*
 * Decides whether a condition written as words holds in the running game, and says what was seen.
 * Judge reads the first word: forms about the scene, files, the log or the census are answered
 * there, and the rest go to JudgeObject with the object named by the second word. Values such as
 * positions and members are turned into text for Compare. LogRecord collects log lines through a
 * hook, behind a mutex, for the log and error forms. Words that fit no form raise a ScriptError.
 */
#include "expectations.h"

#include "census.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/files.h"
#include "platform/ui/sight.h"
#include "platform/ui/ui_image.h"

namespace rozized::drive {
namespace {

using engine::Entity;
using Words = std::span<const std::string>;

constexpr std::size_t kLinesKept = 10000;
// Lets values a hundredth apart match: 1.01 equals 1, 1.02 does not.
constexpr float kTolerance = 0.011f;

/// `VALUE`, or one of = != < > has and then `VALUE`.
Verdict Compare(const std::string& actual, Words words) {
    if (words.empty() || words.size() > 2) throw ScriptError("a comparison is [=, !=, <, > or has] VALUE");
    const std::string relation = words.size() == 1 ? "=" : words.front();
    const std::string& expected = words.back();
    const auto a = engine::ParseFloat(actual), b = engine::ParseFloat(expected);
    // Two numbers are equal within the tolerance, so 2 matches 2.000; anything else must be the
    // same text.
    const bool equal = a && b ? std::abs(*a - *b) < kTolerance : actual == expected;
    if (relation == "=" || relation == "!=") return {equal == (relation == "="), actual};
    // Order is strict and ignores the tolerance: 1.005 equals 1 and is also greater than 1.
    if (relation == "<") return {Number(actual) < Number(expected), actual};
    if (relation == ">") return {Number(actual) > Number(expected), actual};
    if (relation == "has") return {engine::Contains(actual, expected), actual};
    throw ScriptError(fmt::format("'{}' is not a comparison", relation));
}

Verdict Shows(const Entity& entity, const std::string& sprite) {
    std::vector<std::string> shown;
    for (const auto* renderer : entity.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (renderer->IsActiveAndEnabled() && renderer->GetSprite()) shown.push_back(renderer->GetSprite()->Name());
    }
    for (const auto* image : entity.GetComponentsInChildren<engine::UiImage>()) {
        if (image->IsActiveAndEnabled() && image->ShownSprite()) shown.push_back(image->ShownSprite()->Name());
    }
    return {std::ranges::count(shown, sprite) > 0, engine::Join(shown, ", ")};
}

/// Whether no picture of another object is drawn over the middle of the object's picture, or with `whole`, over
/// any part of it; the interface counts, which lies over all of the world. An object that draws nothing itself is
/// judged by all it draws below it, at the back of them.
Verdict Seen(const Entity& entity, Words rest) {
    const std::optional<engine::Picture> picture = engine::PictureOf(entity);
    if (!picture) throw ScriptError(fmt::format("'{}' draws no picture", entity.Path()));
    const bool whole = !rest.empty() && rest[0] == "whole";
    const engine::Rect& bounds = picture->area;
    std::vector<std::string> covers;
    // Pictures that only touch along an edge do not cover each other.
    const auto overlaps = [&](const engine::Rect& area) {
        const engine::Vec2 low = glm::max(area.min, bounds.min), high = glm::min(area.max, bounds.max);
        return high.x - low.x > kTolerance && high.y - low.y > kTolerance;
    };
    for (const engine::Cover& cover : engine::CoversOver(bounds, picture->key, &entity)) {
        if (whole ? overlaps(cover.area) : cover.area.Contains(bounds.Center())) covers.push_back(cover.by->Path());
    }
    return {covers.empty(), engine::Join(covers, ", ")};
}

// A form with the wrong number of words matches no branch and falls through to the error at the
// end, so a new form needs its own word check. Those that pass the rest to Compare leave the check
// to it.
Verdict JudgeObject(const std::string& form, Entity& entity, Words rest, const Targets& targets) {
    const auto text = [](float value) { return fmt::format("{:.3f}", value); };
    if (form == "active" && rest.empty()) return {entity.IsActive()};
    if (form == "x") return Compare(text(entity.Position().x), rest);
    if (form == "y") return Compare(text(entity.Position().y), rest);
    if (form == "scale") return Compare(text(entity.LossyScale().x), rest);
    if (form == "angle") return Compare(text(engine::DeltaAngle(0, entity.EulerAngles().z)), rest);
    if (form == "field" && !rest.empty()) return Compare(MemberText(entity, rest[0]), rest.subspan(1));
    if (form == "shows" && rest.size() == 1) return Shows(entity, rest[0]);
    if (form == "inside" && rest.size() == 1) return {entity.IsWithin(targets.Get(rest[0])), entity.Path()};
    if (form == "seen" && rest.size() <= 1) return Seen(entity, rest);
    if (form == "over" && rest.size() == 1) {
        return {engine::SortKey::Of(entity) > engine::SortKey::Of(targets.Get(rest[0]))};
    }
    if (form == "near" && rest.size() == 2) {
        // A word with a comma is a place; any other must name an object.
        const Entity* other = engine::Contains(rest[0], ",") ? nullptr : &targets.Get(rest[0]);
        const engine::Vec2 there = other ? engine::Vec2(other->Position()) : targets.Place(rest[0]).WorldPoint();
        const engine::Vec2 here = entity.Position();
        return {glm::distance(here, there) <= Number(rest[1]), engine::ToString(here)};
    }
    throw ScriptError("this is not a form of expect; see docs/testing.md");
}

}  // namespace

// The part before the first dot selects the component by its exact type name and the second part
// the member; each later part goes one step deeper. Inactive children are searched too.
std::string MemberText(Entity& entity, const std::string& member) {
    const std::vector<std::string> parts = engine::Split(member, '.');
    for (auto* component : entity.GetComponentsInChildren<engine::Component>(engine::Inactive::Include)) {
        if (parts.size() < 2 || component->GetType().name != parts[0]) continue;
        std::optional<engine::Node> value = engine::ReadMember(*component, parts[1]);
        // Only the first component of that class is asked; if it yields no value, the search ends
        // in the error below.
        if (!value) break;
        for (std::size_t i = 2; i < parts.size(); ++i) {
            const std::optional<int> index = engine::ParseInt(parts[i]);
            // A number is an index only in a list and within its length; anything else is looked
            // up as a key.
            if (value->IsList() && index && *index >= 0 && *index < static_cast<int>(value->Items().size())) {
                value = engine::Node(value->Items()[static_cast<std::size_t>(*index)]);
            } else {
                value = engine::Node((*value)[parts[i]]);
            }
        }
        return value->IsScalar() ? value->Text() : value->ToJson();
    }
    throw ScriptError(fmt::format("'{}' has no described {}", entity.Path(), member));
}

// The hook keeps this object's address, so the record must stay where it was built. It is the last
// member, so the mutex and both containers exist before a line can arrive.
LogRecord::LogRecord()
    : hook(engine::AddLogHook([this](const engine::LogLine& line) {
          const std::lock_guard lock(mutex);
          // Errors have a list of their own without a limit, so they still count after the line
          // has dropped out of the other.
          if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
          lines.push_back(line.text);
          if (lines.size() > kLinesKept) lines.pop_front();
      })) {}

// Runs before the members are destroyed, so the hook comes off while they still exist.
LogRecord::~LogRecord() { engine::RemoveLogHook(hook); }

bool LogRecord::Has(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(lines, [&](const std::string& line) { return engine::Contains(line, text); });
}

// Matching errors are removed as they are found, so asking twice for the same text fails the
// second time unless it was logged again.
bool LogRecord::TakeErrors(std::string_view text) {
    const std::lock_guard lock(mutex);
    return std::erase_if(errors, [&](const std::string& line) { return engine::Contains(line, text); }) > 0;
}

std::size_t LogRecord::ErrorCount() const {
    const std::lock_guard lock(mutex);
    return errors.size();
}

Verdict Judge(Words words, const Targets& targets, LogRecord& log) {
    if (words.size() < 2) throw ScriptError("this is not a form of expect; see docs/testing.md");
    const std::string &form = words[0], &subject = words[1];
    const Words rest = words.subspan(2);
    // Negation judges the remaining words in full, side effects included: "not error TEXT" still
    // removes the matching errors. The remainder needs two words of its own.
    if (form == "not") {
        const Verdict opposite = Judge(words.subspan(1), targets, log);
        return {!opposite.holds, opposite.seen};
    }
    // There is no subject here, so the comparison starts at the second word.
    if (form == "scene") return Compare(engine::Scenes::Active().Name(), words.subspan(1));
    if (form == "exists") return {targets.Find(subject) != nullptr};
    if (form == "count") return Compare(std::to_string(targets.FindAll(subject, engine::Inactive::Skip).size()), rest);
    if (form == "census") return MatchesCensus(subject);
    if (form == "log") return {log.Has(engine::Join({words.begin() + 1, words.end()}, " "))};
    if (form == "error") return {log.TakeErrors(engine::Join({words.begin() + 1, words.end()}, " "))};
    if (form == "file") {
        const std::string path = engine::Application::PersistentDataPath() + "/" + subject;
        // Also holds for a folder in which files are listed.
        return {engine::files::IsFile(path) || !engine::files::ListFiles(path).empty()};
    }
    return JudgeObject(form, targets.Get(subject), rest, targets);
}

}  // namespace rozized::drive
