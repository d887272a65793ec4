/*
 * Checks how a date value, a double counting days from 30 December 1899 with the time of day as
 * its fraction, becomes text in a named locale. Values are built from civil fields or clock parts,
 * then go to FormatDate, which follows a pattern, or to TimeText, which takes no pattern and
 * leaves the clock's layout to the locale. The locale is handed over with the call, not read from
 * the environment.
 */
#include "runtime/date_format.h"

#include <gtest/gtest.h>

#include "runtime/date_value.h"

namespace orvane {
namespace {

// In the FormatDate table pattern is a format pattern; in the TimeText table it holds the input
// time, written hh:mm:ss.
struct DateCase {
    const char* locale;
    const char* pattern;
    const char* text;
};

TEST(FormatDate, LocaleTable) {
    const double value = DateValueFromCivil(2009, 6, 17, 17, 5, 30);  // a Wednesday
    // A slash or colon in a pattern stands for the locale's own separator: de_DE turns yyyy/mm/dd
    // into 2009.06.17, and fi_FI turns hh:mm:ss into 17.05.30.
    const DateCase cases[] = {
        {"ja_JP", "yyyy/mm/dd dddd", "2009/06/17 水曜日"},
        {"ja_JP", "mm/dd ddd", "06/17 水"},
        {"ja_JP", "hh:mm:ss", "17:05:30"},
        {"ja_JP", "hh", "17"},
        {"ja_JP", "yyyy年mm月dd日", "2009年06月17日"},
        {"ja_JP", "hh mm", "17 05"},  // minute after an hour field, month elsewhere
        {"ja_JP", "mm", "06"},
        {"en_US", "yyyy/mm/dd dddd", "2009/06/17 Wednesday"},
        {"en_US", "mm/dd ddd", "06/17 Wed"},
        {"en_US", "hh:mm:ss", "17:05:30"},
        {"de_DE", "yyyy/mm/dd dddd", "2009.06.17 Mittwoch"},
        {"de_DE", "mm/dd ddd", "06.17 Mi"},
        {"fi_FI", "hh:mm:ss", "17.05.30"},
        {"fi_FI", "dddd", "keskiviikko"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDate(value, c.pattern, DisplayLocale{c.locale}), c.text) << c.locale << " " << c.pattern;
    }
}

TEST(FormatDate, WeekdaysAcrossTheEpoch) {
    const DisplayLocale en{"en_US"};
    EXPECT_EQ(FormatDate(0.0, "yyyy/mm/dd ddd", en), "1899/12/30 Sat");
    // Day 0 is a Saturday, so day -1 must wrap back to Friday; a plain remainder by 7 would go
    // negative here.
    EXPECT_EQ(FormatDate(-1.0, "ddd", en), "Fri");
    EXPECT_EQ(FormatDate(DateValueFromCivil(2000, 1, 1), "dddd", en), "Saturday");
    EXPECT_EQ(FormatDate(DateValueFromCivil(2024, 2, 29), "ddd", en), "Thu");
}

TEST(FormatDate, TimeFromPartsOfAWholeDayIsMidnight) {
    const DisplayLocale ja{"ja_JP"};
    // The parts add up to 86400 seconds, the value 1.0, whose fraction is zero, so the hour reads
    // 00 and not 24.
    EXPECT_EQ(FormatDate(TimeFromParts(23, 59, 60), "hh:mm:ss", ja), "00:00:00");
    EXPECT_EQ(FormatDate(TimeFromParts(13, 39, 60), "hh:mm:ss", ja), "13:40:00");
}

TEST(TimeText, LocaleTable) {
    const DateCase cases[] = {
        {"ja_JP", "17:05:30", "17:05:30"},    {"ja_JP", "00:00:00", "0:00:00"},
        {"en_US", "17:05:30", "5:05:30 PM"},  // a plain space before PM
        {"en_US", "00:00:00", "12:00:00 AM"}, {"en_GB", "17:05:30", "17:05:30"},
        {"de_DE", "17:05:30", "17:05:30"},    {"de_DE", "07:05:30", "07:05:30"},
    };
    for (const auto& c : cases) {
        // The fields are cut at fixed offsets 0, 3 and 6, so a time in the table needs two digits
        // in each field, as in 07:05:30.
        const int h = std::stoi(std::string(c.pattern, 2));
        const int m = std::stoi(std::string(c.pattern + 3, 2));
        const int s = std::stoi(std::string(c.pattern + 6, 2));
        EXPECT_EQ(TimeText(TimeFromParts(h, m, s), DisplayLocale{c.locale}), c.text) << c.locale << " " << c.pattern;
    }
}

// Locales whose own digits are not ASCII: the clock writes 0-9, as the calendar line beside it does,
// while the day-period names and the order of the fields stay the locale's.
TEST(TimeText, AsciiDigitsInLocalesWithDigitsOfTheirOwn) {
    const struct {
        const char* locale;
        const char* text;
    } cases[] = {
        {"ar_SA", "9:41:07 م"}, {"ar_EG", "9:41:07 م"},  {"fa_IR", "21:41:07"}, {"mr", "9:41:07 PM"},
        {"ne_NP", "21:41:07"},  {"bn_BD", "9:41:07 PM"}, {"my_MM", "21:41:07"}, {"dz", "ཆུ་ཚོད་9:41:07 ཕྱི་ཆ་"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeText(TimeFromParts(21, 41, 7), DisplayLocale{c.locale}), c.text) << c.locale;
        EXPECT_EQ(FormatDate(TimeFromParts(21, 41, 7), "hh:mm:ss", DisplayLocale{c.locale}), "21:41:07") << c.locale;
    }
}

TEST(TimeText, UsesOnlyTheTimeOfDayToTheNearestSecond) {
    const DisplayLocale ja{"ja_JP"};
    EXPECT_EQ(TimeText(DateValueFromCivil(2009, 6, 17, 17, 5, 30), ja), "17:05:30");
    // 29.6 seconds rounds up to 30; cutting off the fraction would show 17:05:29.
    EXPECT_EQ(TimeText(TimeFromParts(17, 5, 29) + 0.6 / 86400, ja), "17:05:30");
}

}  // namespace
}  // namespace orvane
