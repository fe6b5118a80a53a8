// Times as text, in the local time zone.
#pragma once

#include "records/base/values.h"

#include <ctime>
#include <string>
#include <string_view>

class KSDateTime {
public:
    /// Any other number gives Numeric.
    enum Layout : int {
        ShortYear = 1,         ///< 03/04/01 05:06:07
        WeekdayFullMonth = 2,  ///< Sunday March 04 2001 05:06:07
        WeekdayShortMonth = 3, ///< Sunday Mar 04 2001 05:06:07
        FullMonth = 4,         ///< March 04 2001 05:06:07
        ShortMonth = 5,        ///< Mar 04 2001 05:06:07
        Numeric = 6,           ///< 03/04/2001 05:06:07
        YearFirst = 7,         ///< 2001-03-04 05:06:07
    };

    static KSTime Now();

    /// Milliseconds other than NullInt follow the seconds after a colon.
    static std::string Format(const std::tm& time, std::int32_t milliseconds, Layout layout);

    /// Empty for NullTime and for -1.
    static std::string FormatTime(KSTime time, Layout layout = Numeric);

    /// Reads the layouts above, with or without the time. A year up to 1900 counts from 1900, and numbers
    /// beyond their range carry over. NullTime when the text is no date, or one that KSTime cannot hold.
    static KSTime Parse(std::string_view text, std::int32_t* milliseconds = nullptr);

    /// The month counts from 1. NullTime when KSTime cannot hold the result.
    static KSTime FromLocal(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour = 0,
                            std::int64_t minute = 0, std::int64_t second = 0);
};
