// The strip window as designed: places and sizes in twips, colours as red, green, blue.
#pragma once

#include <array>
#include <cstdint>

namespace orvane {

struct TwipsBox {
    double left, top, width, height;
};

struct DesignColour {
    int red, green, blue;
};

inline constexpr TwipsBox kStripDesignBox = {3015, 4725, 8010, 195};
inline constexpr DesignColour kStripBackground = {192, 192, 192};  // never seen: Picture1 covers it
// What window lists, switchers and screen readers name the strip by; it has no title bar.
inline constexpr char kStripTitle[] = "Orvane";

inline constexpr TwipsBox kPictureBox = {0, 0, 8055, 315};
inline constexpr DesignColour kPictureBackground = {0, 0, 128};

inline constexpr TwipsBox kActionButtonBox = {7890, 25, 90, 165};
inline constexpr TwipsBox kTransButtonBox = {7770, 30, 90, 165};

// The strip's width and the lefts of the two buttons, in normal and in mini size.
struct SizeGeometry {
    double stripWidth, transLeft, actionLeft;
};
inline constexpr SizeGeometry kNormalSize = {8055, 7770, 7890};
inline constexpr SizeGeometry kMiniSize = {3600, 3385, 3490};

struct LabelDesign {
    const char* name;
    TwipsBox box;
    DesignColour text;
    const char* caption;
    const char* toolTip;
};

// Back to front: each white label lies over its black shadow.
inline constexpr std::array<LabelDesign, 4> kLabels = {{
    {"lbl_aki2", {3630, 0, 3615, 165}, {0, 0, 0}, "NowLoading...", "月齢/空きメモリです"},
    {"lbl_aki", {3600, 0, 3615, 165}, {255, 255, 255}, "NowLoading...", "月齢/空きメモリです"},
    {"lbl_time2", {150, 0, 3255, 165}, {0, 0, 0}, "Orvane version 2.1 Now Loading...", "現在時刻/CPU使用率です"},
    {"lbl_time", {120, 0, 3255, 165}, {255, 255, 255}, "Orvane version 2.1 Now Loading...", "現在時刻/CPU使用率です"},
}};

// The lines of Picture1, front to back. The two bar shadows lie over the labels; the others under them.
enum class LineId { Memo2, Time2, Cent7, Cent6, Memo, Time, Cent, Cent2, Cent3, Cent4, Cent5 };
inline constexpr int kLineCount = 11;

struct LineDesign {
    const char* name;
    double x1, x2, y;
    DesignColour colour;
    bool overLabels;
};

inline constexpr std::array<LineDesign, kLineCount> kLines = {{
    {"lne_Memo2", 3630, 6990, 180, {0, 0, 0}, true},
    {"lne_Time2", 150, 2790, 180, {0, 0, 0}, true},
    {"lne_Cent7", 0, 8040, 120, {0, 0, 255}, false},
    {"lne_Cent6", 0, 8040, 60, {0, 0, 255}, false},
    {"lne_memo", 3600, 6960, 165, {192, 192, 255}, false},
    {"lne_time", 120, 2760, 160, {128, 255, 128}, false},
    {"lne_cent", 0, 8040, 90, {192, 192, 192}, false},
    {"lne_cent2", 0, 8040, 75, {128, 128, 255}, false},
    {"lne_cent3", 0, 8040, 105, {128, 128, 255}, false},
    {"lne_cent4", 0, 8040, 60, {0, 0, 255}, false},
    {"lne_cent5", 0, 8040, 120, {0, 0, 255}, false},
}};

// The gradient lines in the order a theme colours them (the line index of themes.h).
inline constexpr std::array<LineId, 7> kGradientLines = {LineId::Cent,  LineId::Cent2, LineId::Cent3, LineId::Cent4,
                                                         LineId::Cent5, LineId::Cent6, LineId::Cent7};

}  // namespace orvane
