#pragma once

#include <deque>
#include <mutex>
#include <span>

#include "targets.h"

namespace rozized::drive {

/// Keeps the lines of the log for as long as it lives.
class LogRecord {
public:
    LogRecord();
    ~LogRecord();

    bool Has(std::string_view text) const;
    /// Forgives the errors that contain the text; false when there was none.
    bool TakeErrors(std::string_view text);
    std::size_t ErrorCount() const;

private:
    mutable std::mutex mutex;
    std::deque<std::string> lines;
    std::vector<std::string> errors;
    int hook;
};

struct Verdict {
    bool holds;
    /// What was seen, for the message when that is not what was expected.
    std::string seen = {};
};

/// The text of `Class.member` of the first such component at or below the object; a further `.key` or `.N` reads
/// into a map or a list.
std::string MemberText(engine::Entity& entity, const std::string& member);

/// Judges the words after `expect`.
Verdict Judge(std::span<const std::string> words, const Targets& targets, LogRecord& log);

}  // namespace rozized::drive
