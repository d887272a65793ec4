// Every solar term of the computed range shows the same day and minute in --terms, in the day's
// lines and in the day's iCalendar event: one search serves them all.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "koyomi/koyomi_almanac.h"
#include "koyomi/koyomi_ics.h"
#include "koyomi/koyomi_output.h"

namespace orvane {
namespace {

using namespace std::chrono;

// Splits at each newline and leaves the newline out; a closing newline adds no empty entry, so
// "a\nb\n" gives "a" and "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// The iCalendar text with its folded lines joined again.
std::string Unfolded(std::string text) {
    // A fold may fall inside a name or a time, where a plain search would miss the text. The
    // search resumes at the erased place, since the joined text now begins there.
    for (std::size_t fold = text.find("\r\n "); fold != std::string::npos; fold = text.find("\r\n ", fold)) {
        text.erase(fold, 3);
    }
    return text;
}

TEST(KoyomiTerms, TermsLinesDayLinesAndEventsAgree) {
    const DisplayLocale locale = DisplayLocale::Plain();
    for (int year = 1700; year <= 2300; ++year) {
        const std::vector<std::string> lines = Lines(TermLines(year));
        ASSERT_EQ(lines.size(), 24u) << year;
        for (const std::string& line : lines) {
            // "2027-06-21 23:11 夏至"
            const year_month_day date{std::chrono::year{std::stoi(line.substr(0, 4))},
                                      month{static_cast<unsigned>(std::stoi(line.substr(5, 2)))},
                                      day{static_cast<unsigned>(std::stoi(line.substr(8, 2)))}};
            // A failed date stops the test here, before the almanac is asked for a day that
            // doesn't exist.
            ASSERT_TRUE(date.ok()) << line;
            const std::string time = line.substr(11, 5);
            // Everything before the name is ASCII, so byte offsets hold: 0 to 15 are date and
            // time, 16 is the space.
            const std::string name = line.substr(17);
            const KoyomiDay koyomi = KoyomiDayOf(date);
            // Month and day lose their leading zeros here: the sample line becomes "節気：夏至（6月21日
            // 23:11）".
            const std::string dayLine = "節気：" + name + "（" + std::to_string(static_cast<unsigned>(date.month())) +
                                        "月" + std::to_string(static_cast<unsigned>(date.day())) + "日 " + time + "）";
            // The newlines on both sides demand a whole line, not a part of a longer one.
            EXPECT_NE(DayLines(koyomi, locale, false).find("\n" + dayLine + "\n"), std::string::npos) << line;
            const std::string events = Unfolded(IcsEvents(koyomi, 0));
            // The closing line break keeps a longer summary that merely begins with the name from
            // matching.
            EXPECT_NE(events.find("SUMMARY:" + name + "\r\n"), std::string::npos) << line;
            EXPECT_NE(events.find("時刻：" + line.substr(0, 16) + "（日本時間）"), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace orvane
