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
              "1/17 土用の入り\n2/2 節分\n3/17 彼岸入り\n3/23 彼岸明け\n4/17 土用の入り\n5/1 八十八夜\n6/11 入梅\n"
              "7/1 半夏生\n7/19 土用の入り\n8/31 二百十日\n9/10 二百二十日\n9/20 彼岸入り\n9/26 彼岸明け\n"
              "10/20 土用の入り\n");
}

// Every year of the range has its 14, each on a day of its own (the outputs name one a day).
TEST(SeasonalDays, FourteenOnDaysOfTheirOwn) {
    for (int y = 1700; y <= 2300; y += 50) {
        const std::vector<SeasonalDay> days = SeasonalDaysOfYear(SolarTermDaysOfYear(y));
        ASSERT_EQ(days.size(), 14u) << y;
        for (std::size_t i = 0; i < days.size(); ++i) {
            EXPECT_EQ(days[i].date.year(), year{y}) << y;
            if (i > 0) {
                EXPECT_LT(days[i - 1].date, days[i].date) << y;
            }
        }
    }
}

}  // namespace
}  // namespace orvane
