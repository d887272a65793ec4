/*
 * Keeps one count for the whole program, handed out by reference.
 */
#include "bench/series_call_count.h"

orvane::SeriesCalls& orvane::SeriesCallCount() {
    static SeriesCalls calls;
    return calls;
}
