#include <chrono>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/national_holidays.h"
#include "engine/solar_terms.h"

namespace orvane {
namespace {

using namespace std::chrono;

std::vector<NationalHoliday> HolidaysOf(int y) {
    std::optional<year_month_day> vernal;
    std::optional<year_month_day> autumnal;
    for (const SolarTerm& term : SolarTermsOfYear(y)) {
        if (term.longitude == 0) {
            vernal = LocalDayOf(term.moment);
        } else if (term.longitude == 180) {
            autumnal = LocalDayOf(term.moment);
        }
    }
    return NationalHolidaysOfYear(y, *vernal, *autumnal);
}

// The holiday's name on the day, or "" on a working day.
std::string HolidayOn(int y, unsigned m, unsigned d) {
    const year_month_day date{year{y}, month{m}, day{d}};
    for (const NationalHoliday& holiday : HolidaysOf(y)) {
        if (holiday.date == date) {
            return std::string(holiday.name);
        }
    }
    return "";
}

// The first and the last year of each rule, and the days off that follow from them.
TEST(NationalHolidays, RuleBoundaries) {
    struct Case {
        int y;
        unsigned m, d;
        const char* name;
    };
    const Case cases[] = {
        // The law came into force on 1948-07-20.
        {1948, 5, 3, ""},
        {1948, 9, 23, "秋分の日"},
        {1948, 11, 23, "勤労感謝の日"},
        {1949, 1, 1, "元日"},
        {1949, 3, 21, "春分の日"},
        // 成人の日 on 15 January, from 2000 the second Monday.
        {1999, 1, 15, "成人の日"},
        {2000, 1, 15, ""},
        {2000, 1, 10, "成人の日"},
        // Added in 1966: 建国記念の日 from 1967, 敬老の日 and 体育の日 from 1966.
        {1966, 2, 11, ""},
        {1967, 2, 11, "建国記念の日"},
        {1965, 9, 15, ""},
        {1966, 9, 15, "敬老の日"},
        {1965, 10, 10, ""},
        {1966, 10, 10, "体育の日"},
        // 敬老の日 the third Monday of September from 2003, 体育の日 the second of October from 2000.
        {2002, 9, 15, "敬老の日"},
        {2002, 9, 16, "振替休日"},
        {2003, 9, 15, "敬老の日"},
        {2004, 9, 20, "敬老の日"},
        {1999, 10, 11, "振替休日"},
        {2000, 10, 9, "体育の日"},
        {2000, 10, 10, ""},
        {2019, 10, 14, "体育の日"},
        // スポーツの日 from 2020; in 2020 and 2021 it and 海の日 and 山の日 moved for the Olympic Games.
        {2020, 10, 12, ""},
        {2020, 7, 23, "海の日"},
        {2020, 7, 24, "スポーツの日"},
        {2020, 8, 10, "山の日"},
        {2020, 8, 11, ""},
        {2021, 7, 22, "海の日"},
        {2021, 7, 23, "スポーツの日"},
        {2021, 8, 8, "山の日"},
        {2021, 8, 9, "振替休日"},
        {2021, 10, 11, ""},
        {2022, 10, 10, "スポーツの日"},
        {2022, 7, 18, "海の日"},
        // 海の日 on 20 July from 1996, the third Monday from 2003; 山の日 from 2016.
        {1995, 7, 20, ""},
        {1996, 7, 20, "海の日"},
        {2002, 7, 20, "海の日"},
        {2003, 7, 21, "海の日"},
        {2015, 8, 11, ""},
        {2016, 8, 11, "山の日"},
        // 29 April: 天皇誕生日 to 1988, みどりの日 to 2006, 昭和の日 from 2007, when みどりの日 moved to 4 May.
        {1988, 4, 29, "天皇誕生日"},
        {1989, 4, 29, "みどりの日"},
        {2006, 4, 29, "みどりの日"},
        {2007, 4, 29, "昭和の日"},
        {2006, 5, 4, "国民の休日"},
        {2007, 5, 4, "みどりの日"},
        // 天皇誕生日 on 23 December 1989 to 2018, none in 2019, on 23 February from 2020.
        {1988, 12, 23, ""},
        {1989, 12, 23, "天皇誕生日"},
        {2018, 12, 23, "天皇誕生日"},
        {2018, 12, 24, "振替休日"},
        {2019, 12, 23, ""},
        {2019, 2, 23, ""},
        {2020, 2, 23, "天皇誕生日"},
        {2020, 2, 24, "振替休日"},
        // 振替休日 from 1973-04-12: not for 1973-02-11, a Sunday; the first on 1973-04-30.
        {1973, 2, 12, ""},
        {1973, 4, 30, "振替休日"},
        {1988, 3, 21, "振替休日"},
        // From 2007 the next day that is no holiday: 2008's みどりの日 on a Sunday gives 6 May.
        {2008, 5, 6, "振替休日"},
        {2009, 5, 6, "振替休日"},
        {2019, 5, 6, "振替休日"},
        // 国民の休日 from 1985-12-27, to 2006 never on a Sunday or a 振替休日.
        {1986, 5, 4, ""},
        {1987, 5, 4, "振替休日"},
        {1988, 5, 4, "国民の休日"},
        {2009, 9, 22, "国民の休日"},
        {2015, 9, 22, "国民の休日"},
        {2026, 9, 22, "国民の休日"},
        // The one-day holidays, and the days off around the enthronement of 2019.
        {1959, 4, 10, "皇太子明仁親王の結婚の儀"},
        {1989, 2, 24, "昭和天皇の大喪の礼"},
        {1990, 11, 12, "即位礼正殿の儀"},
        {1993, 6, 9, "皇太子徳仁親王の結婚の儀"},
        {2019, 4, 30, "国民の休日"},
        {2019, 5, 1, "天皇の即位の日"},
        {2019, 5, 2, "国民の休日"},
        {2019, 10, 22, "即位礼正殿の儀"},
        // The equinox days on the true equinoxes: 1979's autumnal on the 24th, 2012's the first on the
        // 22nd for 116 years, 2025's winter of announcements.
        {1979, 9, 24, "秋分の日"},
        {2012, 9, 22, "秋分の日"},
        {2025, 3, 20, "春分の日"},
        {2025, 9, 23, "秋分の日"},
        {2026, 3, 20, "春分の日"},
        {2027, 3, 21, "春分の日"},
        {2045, 9, 22, "秋分の日"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HolidayOn(c.y, c.m, c.d), c.name) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(NationalHolidays, TheYearsOfTheEnthronementAndTheGames) {
    const auto listed = [](int y) {
        std::string text;
        for (const NationalHoliday& holiday : HolidaysOf(y)) {
            text += std::to_string(static_cast<unsigned>(holiday.date.month())) + "/" +
                    std::to_string(static_cast<unsigned>(holiday.date.day())) + " " + std::string(holiday.name) + "\n";
        }
        return text;
    };
    EXPECT_EQ(listed(2019),
              "1/1 元日\n1/14 成人の日\n2/11 建国記念の日\n3/21 春分の日\n4/29 昭和の日\n4/30 国民の休日\n"
              "5/1 天皇の即位の日\n5/2 国民の休日\n5/3 憲法記念日\n5/4 みどりの日\n5/5 こどもの日\n5/6 振替休日\n"
              "7/15 海の日\n8/11 山の日\n8/12 振替休日\n9/16 敬老の日\n9/23 秋分の日\n10/14 体育の日\n"
              "10/22 即位礼正殿の儀\n11/3 文化の日\n11/4 振替休日\n11/23 勤労感謝の日\n");
    EXPECT_EQ(listed(2020),
              "1/1 元日\n1/13 成人の日\n2/11 建国記念の日\n2/23 天皇誕生日\n2/24 振替休日\n3/20 春分の日\n"
              "4/29 昭和の日\n5/3 憲法記念日\n5/4 みどりの日\n5/5 こどもの日\n5/6 振替休日\n7/23 海の日\n"
              "7/24 スポーツの日\n8/10 山の日\n9/21 敬老の日\n9/22 秋分の日\n11/3 文化の日\n11/23 勤労感謝の日\n");
    EXPECT_EQ(listed(2021),
              "1/1 元日\n1/11 成人の日\n2/11 建国記念の日\n2/23 天皇誕生日\n3/20 春分の日\n4/29 昭和の日\n"
              "5/3 憲法記念日\n5/4 みどりの日\n5/5 こどもの日\n7/22 海の日\n7/23 スポーツの日\n8/8 山の日\n"
              "8/9 振替休日\n9/20 敬老の日\n9/23 秋分の日\n11/3 文化の日\n11/23 勤労感謝の日\n");
}

TEST(NationalHolidays, NoneBeforeTheLawAndTodaysLawAfterIt) {
    EXPECT_TRUE(HolidaysOf(1700).empty());
    EXPECT_TRUE(HolidaysOf(1947).empty());
    // The 16 holidays of today's law, three of them on a Sunday.
    EXPECT_EQ(HolidaysOf(2300).size(), 16u + 3);
    EXPECT_EQ(HolidayOn(2300, 2, 12), "振替休日");
    EXPECT_EQ(HolidayOn(2300, 9, 24), "振替休日");
}

}  // namespace
}  // namespace orvane
