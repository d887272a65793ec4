#include "engine/lunisolar_tables.h"

#include <cmath>

#include "engine/new_moon_search.h"
#include "engine/solar_term_search.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

// Days from a principal term to a moment past the next one (29.4 to 31.5 days later) and
// well before the one after, so that the search from there finds the next term.
constexpr double kNextTermOffset = 32;
// Days from a new moon to a moment just past the next one, from which the search as a rule
// finds that next one.
constexpr double kNextNewMoonOffset = 30;
// Farther on, for when the search from kNextNewMoonOffset fell back onto the same new moon.
constexpr double kFarNextNewMoonOffset = 35;
// Two new moons found no more than this many days apart are one conjunction found twice.
constexpr double kSameNewMoonDays = 26;
// Days back from a new moon to a moment a little after the new moon before it, from which
// the search finds that one.
constexpr double kPreviousNewMoonOffset = 27;

// The new moon the search finds from the moment: as a rule the last at or before it, but it
// can lie a little after it.
double NewMoonNear(double moment) { return PrevNewMoon(moment).moment; }

}  // namespace

TermTable FindTerms(double jd) {
    TermTable terms;
    const SolarTermSearch anchor = PrevSolarTerm(jd, 90);
    terms.term[0] = anchor.moment;
    for (std::size_t i = 1; i < terms.term.size(); ++i) {
        terms.term[i] = PrevSolarTerm(terms.term[i - 1] + kNextTermOffset, 30).moment;
    }
    return terms;
}

NewMoonTable FindNewMoons(const TermTable& terms) {
    NewMoonTable table;
    auto& nm = table.nm;
    nm[0] = NewMoonNear(terms.term[0]);
    for (std::size_t i = 1; i < nm.size(); ++i) {
        nm[i] = NewMoonNear(nm[i - 1] + kNextNewMoonOffset);
        if (std::fabs(Floor(nm[i - 1]) - Floor(nm[i])) <= kSameNewMoonDays) {
            nm[i] = NewMoonNear(nm[i - 1] + kFarNextNewMoonOffset);
        }
    }

    const double termDay = Floor(terms.term[0]);
    if (termDay >= Floor(nm[1])) {
        for (std::size_t i = 0; i <= 4; ++i) {
            nm[i] = nm[i + 1];
        }
        nm[4] = NewMoonNear(nm[3] + kFarNextNewMoonOffset);
    } else if (termDay < Floor(nm[0])) {
        const double first = nm[0];
        for (std::size_t i = 4; i >= 1; --i) {
            nm[i] = nm[i - 1];
        }
        nm[0] = NewMoonNear(first - kPreviousNewMoonOffset);
    }
    return table;
}

LunisolarTables BuildTables(double jd) {
    LunisolarTables tables;
    tables.terms = FindTerms(jd);
    tables.newMoons = FindNewMoons(tables.terms);
    return tables;
}

}  // namespace orvane
