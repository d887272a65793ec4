/*
 * Turns day numbers into cycle names: a remainder plus one is the name's position in its list.
 */
#include "engine/day_names.h"

#include <cstdint>

#include "runtime/conversions.h"

namespace orvane {

// For a whole jd this equals jd % 10 + 1: 2451544 gives 5, 戊.
int DayStem(double jd) { return (ToInt32(Floor(jd / 2)) % 5) * 2 + ToInt32(jd) % 2 + 1; }

std::string DaySexagenary(double jd) {
    const std::int32_t stemIndex = DayStem(jd);
    const std::int32_t branchIndex = ToInt32(jd - 10) % 12 + 1;
    return Choose(stemIndex, {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"}) +
           Choose(branchIndex, {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"});
}

std::string Rokuyo(int oldMonth, int oldDay) {
    // Month 1, day 1 gives 2 % 6 + 1 = 3, 先勝.
    return Choose((oldMonth + oldDay) % 6 + 1, {"大安", "赤口", "先勝", "友引", "先負", "仏滅"});
}

}  // namespace orvane
