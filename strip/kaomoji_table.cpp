// The face texts of the hourly chime, entries 1 to 30. Three look-alike accents occur: the grave
// accent U+0060, the acute accent U+00B4 and the full-width grave accent U+FF40; the blank in entry 20
// and the first blank of entry 27 are ideographic spaces U+3000, all others ordinary spaces. Entry 30
// repeats 11.
#include "strip/kaomoji.h"

namespace orvane {

const std::array<std::string_view, 30> kKaomojiTable = {
    "ヽ(´ー｀)ノ",   "( ´･ω･`)y－~~",  "( ;ﾟДﾟ)",
    "Σ(ﾞДﾞ)",        "(；´Д｀)'`ｧ'`ｧ", "(|l|´Д`)",
    "(ﾟДﾟ)ﾊｧ? ",     "ヽ(;´Д`)ﾉ",      "('A`)",
    "┐(´ー｀)┌",     "Σ(´ﾛ｀ノ)ノ",    "Σ(ﾟ∀ﾟll",
    "(#ﾟДﾟ)",        "ヽ(`Д´)ﾉ",       "(ﾟ∀ﾟ)ｱﾋｬ",
    "(´Д`;)",        " (ﾟДﾟ ,) ",      "(ﾟдﾟ)",
    "(,,ﾟДﾟ)",       "（　´_ゝ`）",    "Σ(ﾟДﾟ；≡；ﾟдﾟ)",
    "｡･ﾟ･(ﾉД`)･ﾟ･｡", "(=ﾟωﾟ)",         "ヽ(ﾟ∀ﾟ)ﾉ ",
    "（´･ω･｀)",     "(´・д・｀)",     "(　´∀｀)σ) ´Д｀)ｲﾔｰﾝ",
    "ヾ(ﾟдﾟ)ﾉ゛",    "Σ（´Д｀ｽﾞｶﾞｰﾝ",  "Σ(´ﾛ｀ノ)ノ",
};

}  // namespace orvane
