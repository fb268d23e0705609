#pragma once

#include <string>

namespace kerb {

/// A moment on the wall clock, in the player's time zone.
struct LocalTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    static LocalTime Now();
    LocalTime PlusDays(int days) const;
    /// By a strftime pattern: `Format("%Y/%m/%d")`.
    std::string Format(const char* pattern) const;
};

}  // namespace kerb
