#include "texts/moon_age_texts.h"

#include "engine/calendar_arithmetic.h"
#include "engine/moon_age.h"
#include "runtime/date_value.h"
#include "runtime/number_format.h"
#include "runtime/number_text.h"

namespace orvane {

MoonAgeSimpleReading MoonAgeSimpleCaption(double now) {
    const CivilDateTime civil = ToCivil(now);
    const SimpleMoonAge age = MoonAgeSimple(civil.year, civil.month, civil.day);
    MoonAgeSimpleReading reading;
    reading.moonDayCount = age.moonDayCount;
    reading.moonAgeValue = age.moonAgeValue;
    reading.moonPhaseText = MoonPhaseName(age.moonAgeValue);
    // The blank before the name stays when there is no name.
    reading.caption = "MoonAge(1Day) / " + NumText(reading.moonAgeValue) + " " + reading.moonPhaseText;
    return reading;
}

MoonAgeMeanReading MoonAgeMeanCaption(double now, const DisplayLocale& locale) {
    const double jd = DateToJulianDay(AddHours(now, -5));
    return MoonAgeMeanCaptionForAge(MoonAgeMean(jd), locale);
}

MoonAgeMeanReading MoonAgeMeanCaptionForAge(double moonAge, const DisplayLocale& locale) {
    MoonAgeMeanReading reading;
    reading.moonAgeValue = moonAge;
    reading.moonPhaseText = MoonPhaseName(moonAge);
    reading.caption =
        "MoonAge " + FormatNumber(moonAge, "###,##0.0000000000000", locale) + " " + reading.moonPhaseText;
    return reading;
}

}  // namespace orvane
