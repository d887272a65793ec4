/*
 * Turns a moment into a moon-age caption by two routes: one uses the civil date alone, so the time
 * of day plays no part, the other goes through a Julian day. Both take the phase name from
 * MoonPhaseName and return the caption together with the values it was built from.
 */
#include "strip/moon_age_texts.h"

#include "engine/calendar_arithmetic.h"
#include "engine/moon_age.h"
#include "runtime/date_value.h"
#include "runtime/number_text.h"

namespace orvane {

MoonAgeSimpleReading MoonAgeSimpleCaption(double now) {
    const CivilDateTime civil = ToCivil(now);
    const SimpleMoonAge age = MoonAgeSimple(civil.year, civil.month, civil.day);
    MoonAgeSimpleReading reading;
    reading.MoonDayCount = age.MoonDayCount;
    reading.MoonAgeValue = age.MoonAgeValue;
    reading.MoonPhaseText = MoonPhaseName(age.MoonAgeValue);
    // The blank before the name stays when there is no name.
    reading.caption = "MoonAge(1Day) / " + NumText(reading.MoonAgeValue) + " " + reading.MoonPhaseText;
    return reading;
}

MoonAgeMeanReading MoonAgeMeanCaption(double now, const DisplayLocale& locale) {
    // The moment is moved back five hours before the conversion, so 03:00 counts as 22:00 of the
    // day before.
    const double jd = DateToJulianDay(AddHours(now, -5));
    return MoonAgeMeanCaptionForAge(MoonAgeMean(jd), locale);
}

MoonAgeMeanReading MoonAgeMeanCaptionForAge(double moonAge, const DisplayLocale& locale) {
    MoonAgeMeanReading reading;
    reading.MoonAgeValue = moonAge;
    reading.MoonPhaseText = MoonPhaseName(moonAge);
    reading.caption =
        "MoonAge " + FormatNumber(moonAge, "###,##0.0000000000000", locale) + " " + reading.MoonPhaseText;
    return reading;
}

}  // namespace orvane
