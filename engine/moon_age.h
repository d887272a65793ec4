// Moon age estimates that go without the lunisolar conversion, and the traditional names of
// the moon by its age.
#pragma once

#include <string>

namespace orvane {

// The name of the moon of that age in days, or "" for an age in none of the named ranges.
std::string MoonPhaseName(double moonAge);

// The whole-day estimate from the civil date alone: a running day count reduced modulo 30.
struct SimpleMoonAge {
    double moonDayCount = 0;
    double moonAgeValue = 0;  // a whole number, 0..29
};
SimpleMoonAge MoonAgeSimple(int year, int month, int day);

// The new moon of the last mean lunation that begins at or before the Julian date jd,
// corrected by its two largest periodic terms.
double MeanNewMoon(double jd);

// Days from the last corrected mean new moon to the Julian date jd (DateToJulianDay's kind).
double MoonAgeMean(double jd);

}  // namespace orvane
