#include "records/util/datetime.h"
#include "records/util/scrambler.h"
#include "records/util/signalguard.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

class DateTime : public testing::Test {
protected:
    DateTime()
    {
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
    }
};

} // namespace

TEST_F(DateTime, EveryLayoutFormatsAndParsesBack)
{
    constexpr KSTime Time = 873363967;
    const char* const expected[] = {
        "09/04/1997 05:06:07",
        "09/04/97 05:06:07",
        "Thursday September 04 1997 05:06:07",
        "Thursday Sept 04 1997 05:06:07",
        "September 04 1997 05:06:07",
        "Sept 04 1997 05:06:07",
        "09/04/1997 05:06:07",
        "1997-09-04 05:06:07",
    };
    for (int layout = 0; const char* text : expected) {
        EXPECT_EQ(KSDateTime::FormatTime(Time, static_cast<KSDateTime::Layout>(layout++)), text);
        EXPECT_EQ(KSDateTime::Parse(text), Time) << text;
    }
    EXPECT_EQ(KSDateTime::FormatTime(NullTime), "");
}

TEST_F(DateTime, ParsingIsTolerantButNeverWraps)
{
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {"DEC 25, 1997", "12/25/1997 00:00:00"},
        {"12/31/105 24:60", "01/01/2006 01:00:00"},
        {"03/08/2026 01:59:59", "03/08/2026 01:59:59"}, // the clocks go forward
        {"03/08/2026 03:00:00", "03/08/2026 03:00:00"},
        {"11/01/2026 00:30:00", "11/01/2026 00:30:00"}, // and back
        {"11/01/2026 01:30:00", "11/01/2026 01:30:00"},
        {"2038-01-18 22:14:07", "01/18/2038 22:14:07"},
        {"2038-01-18 22:14:08", ""},
        {"1/1/99999999999999999999", ""},
        {"25.12.1997", ""},
        {"Sep 25 1997", ""},
        {"Dec 25 1997 " + std::string(32, '0'), ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KSDateTime::FormatTime(KSDateTime::Parse(c.text)), c.expected) << c.text;

    std::int32_t milliseconds = 0;
    KSDateTime::Parse("12/25/1997 10:30:00:250", &milliseconds);
    EXPECT_EQ(milliseconds, 250);
}

TEST(Scrambler, AByteThatScramblesToZeroCutsNothing)
{
    const KSScrambler scrambler(256 - 'a', 2);
    EXPECT_EQ(scrambler.EncodeToText("abc"), "000306");
    EXPECT_EQ(scrambler.Decode(scrambler.Encode("abc€")), "abc€");
    EXPECT_EQ(scrambler.DecodeFromText(scrambler.EncodeToText("abc€")), "abc€");
}

TEST(SignalGuard, RemembersTheKindOfSignal)
{
    KSSignalGuard guard({SIGTERM, SIGPIPE});
    guard.Activate();
    std::raise(SIGTERM);
    EXPECT_EQ(guard.GetState(), KSSignalGuard::State::AskedToStop);
    std::raise(SIGPIPE);
    EXPECT_EQ(guard.GetState(), KSSignalGuard::State::Fault);
}
