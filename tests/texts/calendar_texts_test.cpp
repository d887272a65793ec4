#include <gtest/gtest.h>

#include "runtime/date_value.h"
#include "texts/calendar_texts.h"
#include "texts/moon_age_texts.h"

namespace orvane {
namespace {

const DisplayLocale kJapanese{"ja_JP"};

TEST(CalendarTexts, OldCalendarText) {
    struct Case {
        double now;
        const char* text;
    };
    const Case cases[] = {
        {DateValueFromCivil(2009, 6, 17, 17, 5, 0), "旧暦：2009年05月25日 大安 癸巳 皇紀2669年"},
        // Civil January in lunisolar month 11: the lunisolar year is one below, the imperial
        // year still counts from the civil year.
        {DateValueFromCivil(2010, 1, 10), "旧暦：2009年11月26日 赤口 庚申 皇紀2670年"},
        // The first day of a leap month shows only the repeated number.
        {DateValueFromCivil(2009, 6, 23, 23, 59, 59), "旧暦：2009年05月01日 大安 己亥 皇紀2669年"},
        // The true new moon at 23:58 begins month 2 that day.
        {DateValueFromCivil(2017, 2, 26, 12, 0, 0), "旧暦：2017年02月01日 友引 甲申 皇紀2677年"},
        // Leap 11 of 2033, after the month that holds the winter solstice.
        {DateValueFromCivil(2033, 12, 22), "旧暦：2033年11月01日 大安 丁未 皇紀2693年"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OldCalendarText(c.now, kJapanese), c.text);
    }
}

TEST(CalendarTexts, OldCalendarMoonText) {
    struct Case {
        double now;
        const char* text;
    };
    const Case cases[] = {
        {DateValueFromCivil(2009, 6, 17, 17, 5, 0), "旧暦：05月25日 大安 月：23.12 輝：42.87 相：22"},
        // Lunisolar month 11 in civil January.
        {DateValueFromCivil(2010, 1, 10, 12, 0, 0), "旧暦：11月26日 赤口 月：24.12 輝：27.74 相：23"},
        // The month begins by the true new moon; the age counts from the short series' one, 35
        // seconds past midnight.
        {DateValueFromCivil(2017, 2, 26, 12, 0, 0), "旧暦：02月01日 友引 月：28.62 輝：1.18 相：27"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OldCalendarMoonText(c.now, kJapanese), c.text);
    }
}

TEST(CalendarTexts, MiniClockLine) {
    const double now = DateValueFromCivil(2009, 6, 17, 17, 5, 0);
    struct Case {
        std::int64_t freeBytes;
        const char* text;
    };
    const Case cases[] = {
        {536870912, "06/17 水 17:05 M:23.1 O:05/25 F: 512M"},
        {1048575, "06/17 水 17:05 M:23.1 O:05/25 F: 0M"},  // below one mebibyte
        // Beyond what 32 bits hold: 6 GiB free.
        {6LL * 1024 * 1024 * 1024, "06/17 水 17:05 M:23.1 O:05/25 F: 6144M"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MiniClockLine(now, c.freeBytes, kJapanese), c.text) << c.freeBytes;
    }
    EXPECT_EQ(MiniClockLine(DateValueFromCivil(2017, 2, 26, 23, 59, 0), 536870912, kJapanese),
              "02/26 日 23:59 M:28.6 O:02/01 F: 512M");
}

// One conversion serves a whole civil date: a text of another date, later or earlier, at midnight or
// in another of the three texts, shows that date at once.
TEST(CalendarTexts, EveryNewDateShowsAtOnceWhicheverWayTheClockGoes) {
    struct Case {
        double now;
        bool moonText;  // mode 4 rather than mode 3
        const char* text;
    };
    const Case cases[] = {
        {DateValueFromCivil(2009, 6, 17, 17, 5, 0), false, "旧暦：2009年05月25日 大安 癸巳 皇紀2669年"},
        {DateValueFromCivil(2010, 1, 10, 12, 0, 0), true, "旧暦：11月26日 赤口 月：24.12 輝：27.74 相：23"},
        {DateValueFromCivil(2010, 1, 10), false, "旧暦：2009年11月26日 赤口 庚申 皇紀2670年"},
        {DateValueFromCivil(2009, 6, 23, 23, 59, 59), false, "旧暦：2009年05月01日 大安 己亥 皇紀2669年"},
        {DateValueFromCivil(2009, 6, 24), false, "旧暦：2009年05月02日 赤口 庚子 皇紀2669年"},
        {DateValueFromCivil(2009, 6, 17, 17, 5, 0), true, "旧暦：05月25日 大安 月：23.12 輝：42.87 相：22"},
        {DateValueFromCivil(2009, 6, 23, 23, 59, 59), false, "旧暦：2009年05月01日 大安 己亥 皇紀2669年"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.moonText ? OldCalendarMoonText(c.now, kJapanese) : OldCalendarText(c.now, kJapanese), c.text);
    }
    EXPECT_EQ(MiniClockLine(DateValueFromCivil(2009, 6, 17, 17, 5, 0), 536870912, kJapanese),
              "06/17 水 17:05 M:23.1 O:05/25 F: 512M");
}

TEST(MoonAgeTexts, SimpleCaption) {
    EXPECT_EQ(MoonAgeSimpleCaption(DateValueFromCivil(2009, 6, 17, 17, 5, 0)),
              "MoonAge(1Day) / 24 ");  // no name for 24
    EXPECT_EQ(MoonAgeSimpleCaption(DateValueFromCivil(2009, 7, 7)), "MoonAge(1Day) / 15 満月");
    // The first day the calendar is computed for, whose day count is negative.
    EXPECT_EQ(MoonAgeSimpleCaption(DateValueFromCivil(1700, 1, 1)), "MoonAge(1Day) / 8 ");
}

TEST(MoonAgeTexts, MeanCaptionShowsThirteenDecimals) {
    EXPECT_EQ(MoonAgeMeanCaptionForAge(13.5, kJapanese), "MoonAge 13.5000000000000 十三夜");
    EXPECT_EQ(MoonAgeMeanCaptionForAge(25, kJapanese), "MoonAge 25.0000000000000 ");
}

TEST(MoonAgeTexts, MeanCaptionLooksFiveHoursBack) {
    // 17:00 local less five hours is noon, the Julian date 2455000.0.
    EXPECT_EQ(MoonAgeMeanCaption(DateValueFromCivil(2009, 6, 17, 17, 0, 0), kJapanese),
              "MoonAge 23.9592140666209 二十三夜");
}

}  // namespace
}  // namespace orvane
