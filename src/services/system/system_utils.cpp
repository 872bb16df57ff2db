/*
 * Turns loosely written dates, numbers and versions into values, and reads the device's language,
 * the game's id and the clocks. A date takes two steps: ReadDateFields finds a format that gives
 * an existing day, then DateTimeParse judges whether that day is plausible. Both number parsers
 * share ParseNumber, and both frame times share AboveZero. No state is kept between calls, and
 * unreadable text gives the caller's fallback, or -1 for a version.
 */
#include "services/system/system_utils.h"

#include <ctime>

#include "platform/device/device.h"
#include "services/logging/zent_logger.h"

namespace rozized {
namespace {

using DateTime = SystemUtils::DateTime;

/// Null for a day that the calendar does not have.
std::optional<DateTime> ToDateTime(std::tm fields) {
    // The day is checked before mktime sees it, because mktime would turn 30 February into a day
    // in March instead of failing.
    const std::chrono::year_month_day day(std::chrono::year(fields.tm_year + 1900),
                                          std::chrono::month(fields.tm_mon + 1), std::chrono::day(fields.tm_mday));
    // The clock counts nanoseconds in 64 bits.
    if (!day.ok() || std::abs(fields.tm_year - 70) > 290) return std::nullopt;
    // With -1, mktime works out for itself whether summer time applies; the 0 left by the empty
    // fields would mean standard time.
    fields.tm_isdst = -1;
    return engine::Time::WallClock::from_time_t(std::mktime(&fields));
}

std::optional<std::tm> ReadDateFields(const std::string& text) {
    // The order decides ambiguous dates: 03/04/2024 is 4 March, as the month-first format comes
    // first, while 25/12/2024 fails there and is read day first.
    for (const std::string date :
         {"%m/%d/%Y", "%d/%m/%Y", "%d.%m.%Y", "%d-%m-%Y", "%Y-%m-%d", "%Y/%m/%d", "%Y.%m.%d"}) {
        for (const char* time : {" %H:%M:%S", " %I:%M:%S %p", "T%H:%M:%S", " %H.%M.%S", " %H:%M", ""}) {
            std::tm fields{};
            const char* rest = strptime(text.c_str(), (date + time).c_str(), &fields);
            // Text left over after the format rejects it, so the empty time format cannot swallow
            // a date whose time was not understood.
            if (rest && engine::Trim(rest).empty() && ToDateTime(fields)) return fields;
        }
    }
    return std::nullopt;
}

std::optional<double> ParseNumber(std::string_view text, std::string_view caller) {
    // With both separators, the first one groups the thousands.
    std::string digits(engine::Trim(text));
    if (engine::Contains(digits, ".") && engine::Contains(digits, ",")) {
        // Both 1,234.5 and 1.234,5 end as 1234.5. The separator is copied into a temporary, as a
        // reference into the string would change during the erasing.
        std::erase(digits, char{digits[digits.find_first_of(".,")]});
    }
    // A lone comma counts as the decimal sign, so 1,234 gives 1.234.
    std::ranges::replace(digits, ',', '.');
    if (digits.starts_with('(') && digits.ends_with(')')) digits = "-" + digits.substr(1, digits.size() - 2);
    if (digits.starts_with('+')) digits.erase(0, 1);

    const std::optional<double> number = engine::ParseDouble(digits);
    if (!number) ZentLogger::Log(fmt::format("{} parse failed with error: '{}' is not a number", caller, text));
    return number;
}

float AboveZero(float seconds) { return std::max(seconds, std::numeric_limits<float>::denorm_min()); }

}  // namespace

std::string SystemUtils::GetBundleID(std::string bundleId) {
    if (bundleId.empty()) bundleId = engine::Device::BundleId();
    return bundleId.starts_with("air.") ? bundleId.substr(4) : bundleId;
}

int SystemUtils::ConvertVersionStringToCode(std::string_view version) {
    const auto fail = [](std::string_view reason) {
        ZentLogger::LogError(fmt::format("SystemUtils.ConvertVersionStringToCode(string version) - {}", reason));
        return -1;
    };
    // The sum has 64 bits and is checked after each piece, so the next multiplication cannot
    // overflow: 2147.483.647 still fits, 2147.483.648 gives -1.
    std::int64_t code = 0;
    for (const std::string& piece : engine::Split(version, '.')) {
        const std::optional<int> number = engine::ParseInt(piece);
        if (!number) return fail("string parameter couldn't be converted into an int");
        code = code * 1000 + *number;
        if (!std::in_range<int>(code)) return fail("CHECKED and CAUGHT: the code overflows");
    }
    return static_cast<int>(code);
}

std::string SystemUtils::ConvertVersionCodeToString(int code) {
    return fmt::format("{}_{}_{}", code / 1000000, code / 1000 % 1000, code % 1000);
}

DateTime SystemUtils::DateTimeParse(const std::string& text, DateTime fallback) {
    const std::optional<std::tm> fields = ReadDateFields(text);
    if (!fields) {
        ZentLogger::Log("DateTime parse failed with error: '" + text + "' is not a date");
        return fallback;
    }
    const DateTime limit = engine::Time::Wall() + MAX_DATE_DIFF_SECONDS;
    // The dereference holds because ReadDateFields returns only fields that ToDateTime accepts.
    if (const DateTime date = *ToDateTime(*fields); date < limit) return date;

    // On 20 January 2024, 12/01/2024 first reads as 1 December and becomes 12 January here. Months
    // count from 0 and days from 1, hence the shifts; a day above 12 makes no month and ends in
    // the fallback.
    std::tm exchanged = *fields;
    exchanged.tm_mon = fields->tm_mday - 1;
    exchanged.tm_mday = fields->tm_mon + 1;
    const std::optional<DateTime> alternative = ToDateTime(exchanged);
    if (!alternative) ZentLogger::Log("GetValidatedDate failed to retrieve alternative date with error: no such day");
    return alternative && *alternative < limit ? *alternative : fallback;
}

std::string SystemUtils::GetSystemLanguageISOCode() {
    constexpr std::string_view kKnown =
        "af ar eu be bg ca zh cs da nl en et fo fi fr de el he hu is id it ja ko lv lt no pl pt ro ru sr sk sl es sv "
        "th tr uk vi";
    const std::string language = engine::Device::Language();
    if (language == "nb" || language == "nn") return "no";
    if (language == "hr" || language == "bs") return "sr";
    return std::ranges::count(engine::Split(kKnown, ' '), language) > 0 ? language : "en";
}

double MathUtils::ParseDouble(std::string_view text, double fallback) {
    return ParseNumber(text, "ParseDouble").value_or(fallback);
}

float MathUtils::ParseFloat(std::string_view text, float fallback) {
    const double number = ParseNumber(text, "ParseFloat").value_or(fallback);
    return std::isnan(number) ? fallback : static_cast<float>(number);
}

float TimeUtils::capped_unscaled_delta_time() { return AboveZero(engine::Time::UnscaledDelta()); }

// The cap comes before the lower bound, so even a cap of 0 gives a time above 0.
float TimeUtils::unscaled_delta_time(float cap) { return AboveZero(std::min(engine::Time::RealDelta(), cap)); }

double TimeUtils::UnixTime() { return std::chrono::duration<double>(engine::Time::Wall().time_since_epoch()).count(); }

}  // namespace rozized
