#include "engine/rows/dates.h"

#include "records/util/datetime.h"

std::string FormatStoredDate(KSTime time)
{
    return KSDateTime::FormatTime(time, KSDateTime::YearFirst);
}

KSTime ParseStoredDate(std::string_view text)
{
    if (text.empty())
        return NullTime;

    // A large fetch spends much of its time here, so the tolerant parser gets only what others wrote.
    constexpr std::string_view layout = "0000-00-00 00:00:00";
    if (text.size() != layout.size())
        return KSDateTime::Parse(text);

    int numbers[6] = {};
    int* number = numbers;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i] == '0' && text[i] >= '0' && text[i] <= '9')
            *number = *number * 10 + (text[i] - '0');
        else if (text[i] == layout[i])
            ++number;
        else
            return KSDateTime::Parse(text);
    }
    const auto [year, month, day, hour, minute, second] = numbers;
    return KSDateTime::FromLocal(year, month, day, hour, minute, second);
}
