/*
 * Goes through the C library's tm for both reading the clock and reckoning, so that month lengths,
 * leap years and weekdays are left to timegm().
 */
#include "platform/device/date.h"

#include <array>
#include <ctime>

namespace kerb {
namespace {

LocalTime FromFields(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

/// Carries a day past the end of its month over into the next.
std::tm ToFields(const LocalTime& time) {
    std::tm fields{};
    fields.tm_year = time.year - 1900;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    // Called for its effect on the fields: 32 January becomes 1 February, and the weekday that
    // strftime may print is filled in.
    timegm(&fields);
    return fields;
}

}  // namespace

LocalTime LocalTime::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    return FromFields(fields);
}

LocalTime LocalTime::PlusDays(int days) const {
    LocalTime later = *this;
    later.day += days;
    return FromFields(ToFields(later));
}

std::string LocalTime::Format(const char* pattern) const {
    const std::tm fields = ToFields(*this);
    std::array<char, 128> text{};
    // A text of 128 characters or more does not fit; strftime then returns 0 and the string is
    // empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

}  // namespace kerb
