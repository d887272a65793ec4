// The clock panel's texts, its seconds bar and the minute-start bar colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/clock.h"
#include "runtime/display_locale.h"
#include "runtime/random.h"
#include "strip/strip_record.h"

namespace orvane {

// The minute and the second of a time of day.
int MinuteOf(double timeOfDay);
int SecondOf(double timeOfDay);

// "09時になりました" followed by the face text.
std::string ChimeText(double timeOfDay, std::string_view face, const DisplayLocale& locale);

// "Date  2009/06/17 水曜日 17:05:30": the clock is read for the date and again for the time.
std::string DateLineText(const Clock& clock, const DisplayLocale& locale);

// The seconds bar's right end in twips: 120 + s x (2760 / 62) in double precision, kept as a single.
// No length at second 0; about 2746.45 at second 59.
float SecondsBarEnd(int second);

// Draws BarR, BarG and BarB, in that order, and gives the packed colour of both bars.
std::int32_t NewBarColour(StripRecord& record, RandomSource& random);

}  // namespace orvane
