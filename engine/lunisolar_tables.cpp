#include "engine/lunisolar_tables.h"

#include <cmath>

#include "engine/new_moon_search.h"
#include "engine/solar_term_search.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

double NewMoonBefore(double moment) {
    return PrevNewMoon(moment).moment;
}

}  // namespace

TermTable FindTerms(double jd) {
    TermTable terms;
    const SolarTermSearch anchor = PrevSolarTerm(jd, 90);
    terms.term[0] = anchor.moment;
    terms.firstMonth = static_cast<int>(Floor(anchor.gSolarTermLongitude / 30)) + 2;
    for (std::size_t i = 1; i < terms.term.size(); ++i) {
        // 32 days on lies past the next principal term, so the search finds that one.
        terms.term[i] = PrevSolarTerm(terms.term[i - 1] + 32, 30).moment;
    }
    return terms;
}

NewMoonTable FindNewMoons(const TermTable& terms) {
    NewMoonTable table;
    auto& nm = table.nm;
    nm[0] = NewMoonBefore(terms.term[0]);
    for (std::size_t i = 1; i < nm.size(); ++i) {
        nm[i] = NewMoonBefore(nm[i - 1] + 30);
        // A search that fell back onto the previous conjunction is retried from further on.
        if (std::fabs(Floor(nm[i - 1]) - Floor(nm[i])) <= 26) {
            nm[i] = NewMoonBefore(nm[i - 1] + 35);
        }
    }

    const double termDay = Floor(terms.term[0]);
    if (termDay >= Floor(nm[1])) {
        for (std::size_t i = 0; i <= 4; ++i) {
            nm[i] = nm[i + 1];
        }
        nm[4] = NewMoonBefore(nm[3] + 35);
        table.anchoring = Anchoring::kShiftedDown;
    } else if (termDay < Floor(nm[0])) {
        const double first = nm[0];
        for (std::size_t i = 4; i >= 1; --i) {
            nm[i] = nm[i - 1];
        }
        nm[0] = NewMoonBefore(first - 27);
        table.anchoring = Anchoring::kShiftedUp;
    }
    return table;
}

MonthTable BuildMonthTable(const TermTable& terms, const NewMoonTable& newMoons) {
    const auto& nm = newMoons.nm;
    const auto& term = terms.term;
    // Only a table whose fifth new moon comes no later than the day of term 3 has room for
    // a month without a principal term.
    bool leapPending = Floor(nm[4]) <= Floor(term[3]);

    MonthTable months;
    auto& rows = months.rows;
    rows[0] = {terms.firstMonth, Floor(nm[0])};
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (leapPending && i >= 2) {
            const bool noPrincipalTerm = Floor(nm[i - 1]) >= term[i - 1] || Floor(nm[i]) <= term[i - 1];
            if (noPrincipalTerm) {
                rows[i - 1].number = rows[i - 2].number;
                months.leapRow = static_cast<int>(i - 1);
                leapPending = false;
            }
        }
        int number = rows[i - 1].number + 1;
        if (number > 12) {
            number -= 12;
        }
        rows[i] = {number, Floor(nm[i])};
    }
    return months;
}

int DayRow(const MonthTable& months, double day) {
    const auto& rows = months.rows;
    for (std::size_t p = 0; p < rows.size(); ++p) {
        if (day < rows[p].firstDay) {
            // Anchoring puts row 0 on or before the day; should it ever not, the day still
            // counts in row 0 rather than in a row that does not exist.
            return p == 0 ? 0 : static_cast<int>(p) - 1;
        }
        if (day == rows[p].firstDay) {
            return static_cast<int>(p);
        }
    }
    return static_cast<int>(rows.size()) - 1;
}

}  // namespace orvane
