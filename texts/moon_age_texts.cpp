/*
 * Turns a local moment into a moon age and writes it as a caption, in one path from the civil date
 * alone and in the other through a Julian date.
 */
#include "texts/moon_age_texts.h"

#include "engine/calendar_arithmetic.h"
#include "engine/moon_age.h"
#include "runtime/date_value.h"
#include "runtime/number_format.h"
#include "runtime/number_text.h"

namespace orvane {

std::string MoonAgeSimpleCaption(double now) {
    const CivilDateTime civil = ToCivil(now);
    const double age = MoonAgeSimple(civil.year, civil.month, civil.day).moonAgeValue;
    // The blank before the name stays when there is no name.
    return "MoonAge(1Day) / " + NumText(age) + " " + MoonPhaseName(age);
}

std::string MoonAgeMeanCaption(double now, const DisplayLocale& locale) {
    // For example, 17:00 on 17 June 2009 becomes 12:00, the Julian date 2455000.0.
    const double jd = DateToJulianDay(AddHours(now, -5));
    return MoonAgeMeanCaptionForAge(MoonAgeMean(jd), locale);
}

std::string MoonAgeMeanCaptionForAge(double moonAge, const DisplayLocale& locale) {
    return "MoonAge " + FormatNumber(moonAge, "###,##0.0000000000000", locale) + " " + MoonPhaseName(moonAge);
}

}  // namespace orvane
