#include "records/util/datetime.h"

#include "platform/core/text.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

namespace {

constexpr std::array Weekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array FullMonths{"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
constexpr std::array ShortMonths{"Jan",  "Feb", "Mar",  "Apr", "May", "June",
                                 "July", "Aug", "Sept", "Oct", "Nov", "Dec"};

constexpr int BaseYear = 1900;
constexpr std::int64_t MonthsInYear = 12;
constexpr std::int64_t SecondsInDay = 86400;
constexpr std::size_t LongestWord = 31;

using Words = std::array<std::string_view, 5>;

struct Date {
    std::int64_t year, month, day;
    std::string_view time;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsWordCharacter(char c)
{
    return c > ' ' && c <= '~';
}

std::optional<Words> SplitWords(std::string_view text)
{
    Words words;
    auto next = words.begin();
    for (auto start = text.begin();
         (start = std::find_if(start, text.end(), IsWordCharacter)) != text.end();) {
        const std::string_view word(start, std::find_if_not(start, text.end(), IsWordCharacter));
        if (next == words.end() || word.size() > LongestWord)
            return std::nullopt;
        *next++ = word;
        start = word.end();
    }
    return words;
}

/// Takes the leading digits and the character after them. A huge number stays huge without overflowing.
std::int64_t TakeNumber(std::string_view& text)
{
    std::int64_t number = 0;
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1))
        number = std::min<std::int64_t>(number * 10 + (text.front() - '0'), INT32_MAX);
    text.remove_prefix(text.empty() ? 0 : 1);
    return number;
}

std::int64_t LeadingNumber(std::string_view text)
{
    return TakeNumber(text);
}

std::optional<Date> NumericDate(const Words& words)
{
    constexpr std::string_view Separators = "/,:-";
    std::string_view text = words[0];
    const auto separator =
        std::ranges::find_if(Separators, [&](char c) { return text.find(c) != std::string_view::npos; });
    if (separator == Separators.end())
        return std::nullopt;

    std::array<std::int64_t, 3> numbers{};
    for (std::int64_t& number : numbers) {
        number = LeadingNumber(text);
        const std::size_t end = text.find(*separator);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (numbers[0] > MonthsInYear)
        return Date{numbers[0], numbers[1], numbers[2], words[1]};
    return Date{numbers[2], numbers[0], numbers[1], words[1]};
}

std::optional<Date> NamedDate(const Words& words)
{
    // The month may follow a weekday.
    for (const std::size_t first : {0U, 1U}) {
        for (std::size_t month = 0; month < FullMonths.size(); ++month) {
            if (core::EqualNoCase(words[first], ShortMonths[month]) ||
                core::EqualNoCase(words[first], FullMonths[month])) {
                return Date{LeadingNumber(words[first + 2]), static_cast<std::int64_t>(month + 1),
                            LeadingNumber(words[first + 1]), words[first + 3]};
            }
        }
    }
    return std::nullopt;
}

std::int64_t ZoneOffset(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    return local.tm_gmtoff;
}

/// Like mktime, which is too slow for a fetch because it looks at the zone file on every call. In the
/// hour that comes twice when the clocks go back, this gives the second.
std::int64_t FromWallClock(std::int64_t wallClock)
{
    const std::int64_t before = ZoneOffset(wallClock - SecondsInDay);
    const std::int64_t after = ZoneOffset(wallClock + SecondsInDay);
    const bool beforeChange =
        before != after && ZoneOffset(wallClock - after) != after && ZoneOffset(wallClock - before) == before;
    return wallClock - (beforeChange ? before : after);
}

/// The usual layout is put together by hand: with printf, a list's dates take longer than its fetch.
void AppendTwoDigits(std::string& text, int number)
{
    text += static_cast<char>('0' + number / 10);
    text += static_cast<char>('0' + number % 10);
}

std::string NumericDateText(int year, int month, int day)
{
    std::string text;
    AppendTwoDigits(text, month);
    AppendTwoDigits(text += '/', day);
    AppendTwoDigits(text += '/', year / 100);
    AppendTwoDigits(text, year % 100);
    return text;
}

std::string FormatDate(const std::tm& time, KSDateTime::Layout layout)
{
    const int year = time.tm_year + BaseYear;
    const int month = time.tm_mon + 1;
    const char* weekday = Weekdays.at(static_cast<std::size_t>(time.tm_wday));
    const char* fullMonth = FullMonths.at(static_cast<std::size_t>(time.tm_mon));
    const char* shortMonth = ShortMonths.at(static_cast<std::size_t>(time.tm_mon));
    switch (layout) {
    case KSDateTime::ShortYear:
        return core::Format("%02i/%02i/%02i", month, time.tm_mday, year % 100);
    case KSDateTime::WeekdayFullMonth:
        return core::Format("%s %s %02i %04i", weekday, fullMonth, time.tm_mday, year);
    case KSDateTime::WeekdayShortMonth:
        return core::Format("%s %s %02i %4i", weekday, shortMonth, time.tm_mday, year);
    case KSDateTime::FullMonth:
        return core::Format("%s %02i %4i", fullMonth, time.tm_mday, year);
    case KSDateTime::ShortMonth:
        return core::Format("%s %02i %04i", shortMonth, time.tm_mday, year);
    case KSDateTime::YearFirst:
        return core::Format("%04i-%02i-%02i", year, month, time.tm_mday);
    default:
        return NumericDateText(year, month, time.tm_mday);
    }
}

} // namespace

KSTime KSDateTime::Now()
{
    return static_cast<KSTime>(std::time(nullptr));
}

std::string KSDateTime::Format(const std::tm& time, std::int32_t milliseconds, Layout layout)
{
    std::string text = FormatDate(time, layout);
    AppendTwoDigits(text += ' ', time.tm_hour);
    AppendTwoDigits(text += ':', time.tm_min);
    AppendTwoDigits(text += ':', time.tm_sec);
    if (milliseconds != NullInt)
        text += core::Format(":%03i", milliseconds);
    return text;
}

std::string KSDateTime::FormatTime(KSTime time, Layout layout)
{
    const std::time_t seconds = time;
    std::tm local{};
    if (time == NullTime || time == -1 || !localtime_r(&seconds, &local))
        return {};
    return Format(local, NullInt, layout);
}

KSTime KSDateTime::Parse(std::string_view text, std::int32_t* milliseconds)
{
    if (milliseconds)
        *milliseconds = 0;
    const std::optional<Words> words = SplitWords(text);
    if (!words || words->front().empty())
        return NullTime;
    std::optional<Date> date = IsDigit(words->front().front()) ? NumericDate(*words) : NamedDate(*words);
    if (!date)
        return NullTime;

    const std::int64_t hour = TakeNumber(date->time);
    const std::int64_t minute = TakeNumber(date->time);
    const std::int64_t second = TakeNumber(date->time);
    if (milliseconds)
        *milliseconds = static_cast<std::int32_t>(TakeNumber(date->time));
    const std::int64_t year = date->year > BaseYear ? date->year : BaseYear + date->year;
    return FromLocal(year, date->month, date->day, hour, minute, second);
}

KSTime KSDateTime::FromLocal(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                             std::int64_t minute, std::int64_t second)
{
    namespace chrono = std::chrono;
    const std::int64_t months = year * MonthsInYear + month - 1;
    if (months < 0 || months / MonthsInYear > int(chrono::year::max()))
        return NullTime;

    const chrono::sys_days firstOfMonth = chrono::year(static_cast<int>(months / MonthsInYear)) /
                                          static_cast<int>(months % MonthsInYear + 1) / 1;
    const std::int64_t days = firstOfMonth.time_since_epoch().count() + day - 1;
    const std::int64_t time = FromWallClock(days * SecondsInDay + (hour * 60 + minute) * 60 + second);
    return time == static_cast<KSTime>(time) ? static_cast<KSTime>(time) : NullTime;
}
