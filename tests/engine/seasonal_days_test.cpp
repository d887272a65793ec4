#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/seasonal_days.h"
#include "engine/solar_terms.h"

namespace orvane {
namespace {

using namespace std::chrono;

std::string Listed(int y) {
    std::string text;
    for (const SeasonalDay& seasonal : SeasonalDaysOfYear(SolarTermDaysOfYear(y))) {
        text += std::to_string(static_cast<unsigned>(seasonal.date.month())) + "/" +
                std::to_string(static_cast<unsigned>(seasonal.date.day())) + " " + std::string(seasonal.name) + "\n";
    }
    return text;
}

// 2025 as almanacs print it: 立春 on 3 February, so 節分 on the 2nd.
TEST(SeasonalDays, OneYear) {
    EXPECT_EQ(Listed(2025),
              "1/17 土用の入り\n2/2 節分\n3/17 彼岸入り\n3/20 春社日\n3/23 彼岸明け\n4/17 土用の入り\n5/1 八十八夜\n"
              "6/11 入梅\n7/1 半夏生\n7/19 土用の入り\n8/31 二百十日\n9/10 二百二十日\n9/20 彼岸入り\n9/26 彼岸明け\n"
              "9/26 秋社日\n10/20 土用の入り\n");
}

// Every year of the range has its 16 in order, each on a day of its own but a 社日, which can fall
// on the day of 彼岸入り or 彼岸明け and then comes after it.
TEST(SeasonalDays, SixteenInOrder) {
    for (int y = 1700; y <= 2300; y += 50) {
        const std::vector<SeasonalDay> days = SeasonalDaysOfYear(SolarTermDaysOfYear(y));
        ASSERT_EQ(days.size(), 16u) << y;
        for (std::size_t i = 0; i < days.size(); ++i) {
            EXPECT_EQ(days[i].date.year(), year{y}) << y;
            if (i > 0 && days[i - 1].date == days[i].date) {
                EXPECT_TRUE(days[i - 1].name.starts_with("彼岸") && days[i].name.ends_with("社日")) << y;
            } else if (i > 0) {
                EXPECT_LT(days[i - 1].date, days[i].date) << y;
            }
        }
    }
}

// The 社日 is the 戊 day nearest the equinox's day; when the equinox falls on a 癸 day, five days
// from a 戊 day on either side, the one whose noon lies nearer the equinox's moment.
TEST(SeasonalDays, EarthGodDaysNearestTheEquinoxes) {
    struct Case {
        int year;
        std::string_view name;
        year_month_day day;
    };
    const Case cases[] = {
        {2025, "春社日", 2025y / 3 / 20},  // on 春分, a 戊 day
        {2025, "秋社日", 2025y / 9 / 26},  // 秋分 on 9-23, three days before a 戊 day
        {2043, "春社日", 2043y / 3 / 16},  // 春分 on a 癸 day at 02:28: the 戊 day before
        {2045, "春社日", 2045y / 3 / 25},  // 春分 on a 癸 day at 14:07: the 戊 day after
        {2061, "秋社日", 2061y / 9 / 27},  // 秋分 on a 癸 day at 20:31
    };
    for (const Case& c : cases) {
        const std::vector<SeasonalDay> days = SeasonalDaysOfYear(SolarTermDaysOfYear(c.year));
        const auto found =
            std::find_if(days.begin(), days.end(), [&](const SeasonalDay& day) { return day.name == c.name; });
        ASSERT_NE(found, days.end()) << c.year;
        EXPECT_EQ(found->date, c.day) << c.year << " " << c.name;
    }
}

}  // namespace
}  // namespace orvane
