// The card under a panel's tool tip on a holiday, a plain day, a term's day and at the ends of the
// years and of the range.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "runtime/date_value.h"
#include "strip/day_card.h"
#include "texts/calendar_texts.h"

namespace orvane {
namespace {

const DisplayLocale kJapanese{"ja_JP"};
constexpr char kToolTip[] = "月齢/空きメモリです";

// getline drops the line breaks and adds no empty entry for a final one, so a trailing break does
// not upset the counts and positions checked below.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A day is 1 in a date value, so adding 0.5 gives midday.
double Noon(int year, int month, int day) { return DateValueFromCivil(year, month, day) + 0.5; }

TEST(DayCardTest, AHolidayReadsItsLunisolarLineAndItsName) {
    const double now = Noon(2027, 5, 3);
    // Comparing the whole list fixes the order as well as the wording. The day's own holiday is
    // not one to come, so the next is the 4th, 1 day away.
    EXPECT_EQ(
        Lines(DayCardText(kToolTip, now, kJapanese)),
        (std::vector<std::string>{kToolTip, "2027/05/03 月曜日", OldCalendarText(now, kJapanese), "祝日：憲法記念日",
                                  "次の節気：立夏（5月6日、あと3日）", "次の祝日：みどりの日（5月4日、あと1日）"}));
    // The list above takes this line from OldCalendarText itself, so a literal pins its start
    // here; rfind from position 0 matches a prefix only.
    EXPECT_EQ(Lines(DayCardText(kToolTip, now, kJapanese)).at(2).rfind("旧暦：2027年03月", 0), 0u);
}

TEST(DayCardTest, APlainDayHasNoLinesOfItsOwn) {
    const double now = Noon(2027, 6, 9);
    // Without a term or holiday of its own the card has five lines. From 9 June to 19 July is 21 +
    // 19 = 40 days.
    EXPECT_EQ(
        Lines(DayCardText("現在時刻/CPU使用率です", now, kJapanese)),
        (std::vector<std::string>{"現在時刻/CPU使用率です", "2027/06/09 水曜日", OldCalendarText(now, kJapanese),
                                  "次の節気：夏至（6月21日、あと12日）", "次の祝日：海の日（7月19日、あと40日）"}));
}

TEST(DayCardTest, ATermsDayShowsTheTermWithItsMoment) {
    const std::vector<std::string> lines = Lines(DayCardText(kToolTip, Noon(2027, 6, 21), kJapanese));
    ASSERT_EQ(lines.size(), 6u);
    // The term shows although its moment, 23:11, is still ahead at noon, and the next-term line
    // has already moved on to 7 July, 9 + 7 = 16 days away.
    EXPECT_EQ(lines[3], "節気：夏至（6月21日 23:11）");
    EXPECT_EQ(lines[4], "次の節気：小暑（7月7日、あと16日）");
}

TEST(DayCardTest, TheNextTermAndHolidayComeFromTheNextYearAtTheYearsEnd) {
    const std::vector<std::string> lines = Lines(DayCardText(kToolTip, Noon(2027, 12, 31), kJapanese));
    EXPECT_EQ(lines.at(lines.size() - 2), "次の節気：小寒（1月6日、あと6日）");
    EXPECT_EQ(lines.back(), "次の祝日：元日（1月1日、あと1日）");
}

// Nothing comes after the range the calendar is computed for.
TEST(DayCardTest, TheRangesLastDayHasNothingToCome) {
    const std::vector<std::string> lines = Lines(DayCardText(kToolTip, Noon(2300, 12, 31), kJapanese));
    // Both lines about what comes next are left out, not shown empty.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 10), "2300/12/31");
}

TEST(DayCardTest, TheWeekdayFollowsTheLocale) {
    EXPECT_EQ(Lines(DayCardText(kToolTip, Noon(2027, 5, 3), DisplayLocale{"C"})).at(1), "2027/05/03 Monday");
}

}  // namespace
}  // namespace orvane
