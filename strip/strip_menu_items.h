// What the strip's menu offers and which of its choices are ticked, from the strip's state (no Qt).
// Each item mirrors a gesture and is carried out through the gesture's own intent.
#pragma once

#include <array>
#include <cstdint>

namespace orvane {

// The menu's items, top to bottom.
inline constexpr char kCalendarItem[] = "カレンダー";
inline constexpr std::array<const char*, 6> kInfoModeItems = {
    "空きメモリ", "月齢（簡易）", "月齢（平均朔望月）", "旧暦・六曜・干支", "旧暦・月齢・輝面", "残り時間・UTC",
};
inline constexpr char kClockItem[] = "時計";
inline constexpr char kCpuItem[] = "CPU使用率";
inline constexpr char kThemeItem[] = "配色を変える";
inline constexpr char kSettingsItem[] = "設定…";
inline constexpr char kCloseItem[] = "閉じる";

// The info mode whose text the panel shows: 0 to 4 as they are, 5 for 5 and every other value.
int ShownInfoMode(std::int16_t infoMode);

// How many double-clicks on the info panel take it from `infoMode` to the text of `wanted` (0 to
// 5): none when that text shows already.
int InfoModeSteps(std::int16_t infoMode, int wanted);

}  // namespace orvane
