#include "strip/clock_panel.h"

#include "runtime/colour.h"
#include "runtime/date_format.h"
#include "runtime/date_value.h"
#include "strip/random_colour.h"

namespace orvane {

int MinuteOf(double timeOfDay) { return ToCivil(timeOfDay).minute; }

int SecondOf(double timeOfDay) { return ToCivil(timeOfDay).second; }

std::string ChimeText(double timeOfDay, std::string_view face, const DisplayLocale& locale) {
    return FormatDate(timeOfDay, "hh", locale) + "時になりました" + std::string(face);
}

std::string DateLineText(const Clock& clock, const DisplayLocale& locale) {
    std::string text = "Date  " + FormatDate(Today(clock), "yyyy/mm/dd dddd", locale);
    return text + " " + TimeText(TimeOfDay(clock), locale);
}

float SecondsBarEnd(int second) { return static_cast<float>(120 + second * (2760.0 / 62)); }

std::int32_t NewBarColour(StripRecord& record, RandomSource& random) {
    record.BarR = LooseValue::Number(RandomComponent(random));
    record.BarG = LooseValue::Number(RandomComponent(random));
    record.BarB = static_cast<std::int16_t>(RandomComponent(random));
    return Rgb(ToInt16(record.BarR), ToInt16(record.BarG), record.BarB);
}

}  // namespace orvane
