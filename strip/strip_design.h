// The strip window as designed, in pixels: places, sizes, colours, captions.
#pragma once

#include <array>
#include <cstdint>

#include "generated/version.h"

namespace orvane {

struct PixelBox {
    int left, top, width, height;
};

struct DesignColour {
    int red, green, blue;
};

inline constexpr PixelBox kStripDesignBox = {201, 315, 534, 13};
inline constexpr DesignColour kStripBackground = {192, 192, 192};  // never seen: Picture1 covers it
// What window lists, switchers and screen readers name the strip by; it has no title bar.
inline constexpr char kStripTitle[] = "Orvane";

inline constexpr PixelBox kPictureBox = {0, 0, 537, 21};
inline constexpr DesignColour kPictureBackground = {0, 0, 128};

inline constexpr PixelBox kActionButtonBox = {526, 2, 6, 11};
inline constexpr PixelBox kTransButtonBox = {518, 2, 6, 11};

// The strip's width and the lefts of the two buttons, in normal and in mini size.
struct SizeGeometry {
    int stripWidth, transLeft, actionLeft;
};
inline constexpr SizeGeometry kNormalSize = {537, 518, 526};
inline constexpr SizeGeometry kMiniSize = {240, 226, 233};

struct LabelDesign {
    const char* name;
    PixelBox box;
    DesignColour text;
    const char* caption;
    const char* toolTip;
};

inline constexpr char kClockCaption[] = "Orvane version " ORVANE_SHORT_VERSION " Now Loading...";
inline constexpr char kInfoCaption[] = "NowLoading...";

// Back to front: each white label lies over its black shadow.
inline constexpr std::array<LabelDesign, 4> kLabels = {{
    {"lbl_aki2", {242, 0, 241, 11}, {0, 0, 0}, kInfoCaption, "月齢/空きメモリです"},
    {"lbl_aki", {240, 0, 241, 11}, {255, 255, 255}, kInfoCaption, "月齢/空きメモリです"},
    {"lbl_time2", {10, 0, 217, 11}, {0, 0, 0}, kClockCaption, "現在時刻/CPU使用率です"},
    {"lbl_time", {8, 0, 217, 11}, {255, 255, 255}, kClockCaption, "現在時刻/CPU使用率です"},
}};

// The lines of Picture1, front to back. The two bar shadows lie over the labels; the others under them.
// The gradient has a middle row, an inner pair of rows around it and an outer pair, each row of the
// outer pair drawn twice: its cover lies over it.
enum class LineId {
    kInfoBarShadow,
    kClockBarShadow,
    kGradientLowerOuterCover,
    kGradientUpperOuterCover,
    kInfoBar,
    kClockBar,
    kGradientMiddle,
    kGradientUpperInner,
    kGradientLowerInner,
    kGradientUpperOuter,
    kGradientLowerOuter,
};
inline constexpr int kLineCount = 11;

struct LineDesign {
    const char* name;
    int x1, x2, y;
    DesignColour colour;
    bool overLabels;
};

inline constexpr std::array<LineDesign, kLineCount> kLines = {{
    {"lne_Memo2", 242, 466, 12, {0, 0, 0}, true},
    {"lne_Time2", 10, 186, 12, {0, 0, 0}, true},
    {"lne_Cent7", 0, 536, 8, {0, 0, 255}, false},
    {"lne_Cent6", 0, 536, 4, {0, 0, 255}, false},
    {"lne_memo", 240, 464, 11, {192, 192, 255}, false},
    {"lne_time", 8, 184, 11, {128, 255, 128}, false},
    {"lne_cent", 0, 536, 6, {192, 192, 192}, false},
    {"lne_cent2", 0, 536, 5, {128, 128, 255}, false},
    {"lne_cent3", 0, 536, 7, {128, 128, 255}, false},
    {"lne_cent4", 0, 536, 4, {0, 0, 255}, false},
    {"lne_cent5", 0, 536, 8, {0, 0, 255}, false},
}};

// The gradient lines in the order a theme colours them (the line index of themes.h).
inline constexpr std::array<LineId, 7> kGradientLines = {
    LineId::kGradientMiddle,         LineId::kGradientUpperInner, LineId::kGradientLowerInner,
    LineId::kGradientUpperOuter,     LineId::kGradientLowerOuter, LineId::kGradientUpperOuterCover,
    LineId::kGradientLowerOuterCover};

}  // namespace orvane
