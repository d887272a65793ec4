#include "runtime/display_locale.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "runtime/date_format.h"
#include "runtime/date_value.h"
#include "runtime/number_format.h"

namespace orvane {
namespace {

// Sets LC_ALL, LC_TIME and LANG for one test and puts the originals back afterwards.
class LocaleEnvironment : public ::testing::Test {
protected:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_TIME", "LANG"};

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) Set(i, saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    static void Set(int i, const char* value) {
        if (value)
            setenv(kNames[i], value, 1);
        else
            unsetenv(kNames[i]);
    }

private:
    std::optional<std::string> saved_[3];
};

TEST_F(LocaleEnvironment, ReadsLcAllThenLcTimeThenLang) {
    const struct {
        const char* lcAll;
        const char* lcTime;
        const char* lang;
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", "ja_JP"},
        {nullptr, "en_US.UTF-8", "ja_JP.UTF-8", "en_US"},
        {"de_DE.UTF-8", "en_US.UTF-8", "ja_JP.UTF-8", "de_DE"},
        {"", "en_US.UTF-8", "ja_JP", "en_US"},  // an empty variable counts as unset
        {nullptr, nullptr, "de_DE@euro", "de_DE"},
        {nullptr, nullptr, "ja_JP", "ja_JP"},
        {nullptr, nullptr, nullptr, "en_GB"},
        {"C", nullptr, "ja_JP.UTF-8", "en_GB"},
        {nullptr, "POSIX", nullptr, "en_GB"},
        {nullptr, nullptr, "C.UTF-8", "en_GB"},
    };
    for (const auto& c : cases) {
        Set(0, c.lcAll);
        Set(1, c.lcTime);
        Set(2, c.lang);
        EXPECT_EQ(DisplayLocale::FromEnvironment().name, c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcTime ? c.lcTime : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST_F(LocaleEnvironment, PlainLocaleShowsEnglishNamesAndA24HourClock) {
    Set(0, "C");
    const DisplayLocale locale = DisplayLocale::FromEnvironment();
    const double value = DateValueFromCivil(2009, 6, 17, 17, 5, 30);
    EXPECT_EQ(FormatDate(value, "yyyy/mm/dd dddd", locale), "2009/06/17 Wednesday");
    EXPECT_EQ(TimeText(value, locale), "17:05:30");
}

// Names ICU cannot parse (a bogus locale, on which its formats dereference null) or has no data for
// read as the plain locale, so the clock line is the C locale's.
TEST_F(LocaleEnvironment, ANameIcuCannotUseReadsAsThePlainLocale) {
    const std::string longName(300, 'a');
    const double value = DateValueFromCivil(2009, 6, 17, 17, 5, 30);
    for (const char* lang :
         {"zzzzzzzzzzzz", "zzzzzzzzzzzz.UTF-8", "@", "..", longName.c_str(), "zz_ZZ", "12_34", "x-y", "ja JP", "_JP"}) {
        Set(0, nullptr);
        Set(1, nullptr);
        Set(2, lang);
        const DisplayLocale locale = DisplayLocale::FromEnvironment();
        EXPECT_EQ(locale.name, "en_GB") << lang;
        EXPECT_EQ(FormatDate(value, "yyyy/mm/dd dddd", locale) + " " + TimeText(value, locale),
                  "2009/06/17 Wednesday 17:05:30")
            << lang;
    }
}

// ICU parses names of 145 to about 157 characters, yet gives no number symbols and no time format
// for them; they too read as the plain locale, on their own and behind a codeset.
TEST_F(LocaleEnvironment, ALongNameIcuParsesButCannotFormatReadsAsThePlainLocale) {
    const double value = DateValueFromCivil(2009, 6, 17, 17, 5, 30);
    for (const int pairs : {68, 69, 70, 72, 75, 76, 78, 100}) {
        std::string name = "en_US";
        for (int i = 0; i < pairs; ++i) name += "_X";
        for (const std::string& lang : {name, name + ".UTF-8"}) {
            Set(0, lang.c_str());
            const DisplayLocale locale = DisplayLocale::FromEnvironment();
            EXPECT_EQ(locale.name, pairs < 70 ? name : "en_GB") << name.size();
            EXPECT_EQ(TimeText(value, locale) + " " + FormatNumber(12345.5, "###,##0.0000000000000", locale),
                      pairs < 70 ? "5:05:30 PM 12,345.5000000000000" : "17:05:30 12,345.5000000000000")
                << name.size();
        }
        EXPECT_EQ(FormatNumber(2009, "0000", DisplayLocale{name}), "2009") << name.size();
    }
}

TEST_F(LocaleEnvironment, ANameIcuKnowsOnlyByItsLanguageIsKept) {
    Set(0, "de_XX.UTF-8");
    EXPECT_EQ(DisplayLocale::FromEnvironment().name, "de_XX");
}

// Every ICU call takes its locale through IcuLocale, so an unusable name that reaches one directly
// gives the plain texts rather than a crash.
TEST(IcuLocale, AnUnusableNameFormatsAsThePlainLocale) {
    const double value = DateValueFromCivil(2009, 6, 17, 17, 5, 30);
    for (const DisplayLocale& locale : {DisplayLocale{"zzzzzzzzzzzz"}, DisplayLocale{std::string(300, 'a')},
                                        DisplayLocale{"zz"}, DisplayLocale{""}}) {
        EXPECT_EQ(FormatDate(value, "yyyy/mm/dd ddd dddd hh:mm:ss", locale), "2009/06/17 Wed Wednesday 17:05:30")
            << locale.name;
        EXPECT_EQ(TimeText(value, locale), "17:05:30") << locale.name;
        EXPECT_EQ(FormatNumber(1234567.5, "###,##0.0000000000000", locale), "1,234,567.5000000000000") << locale.name;
        EXPECT_EQ(std::string(IcuLocale(locale).getBaseName()), "en_GB") << locale.name;
    }
}

}  // namespace
}  // namespace orvane
