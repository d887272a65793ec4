// A strip window that records, in order, what the settings code did to it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/colour.h"
#include "runtime/conversions.h"
#include "runtime/loose_value.h"
#include "runtime/number_text.h"
#include "settings/settings_line.h"
#include "settings/settings_target.h"

namespace orvane::testing {

// Stands in for the strip's window by keeping what it is told in public fields and adding an entry
// to one log string through Note. A test sets the fields, hands the object to settings code as a
// SettingsTarget, then compares the log, which shows both values and call order. Snapshot gathers
// the colours, modes and place as they stand at that moment. Alpha, shadows and top-most leave
// only a log entry.
class FakeStrip : public SettingsTarget {
public:
    // The strip's record and window as designed, before the settings file touches them.
    LooseValue colorR;
    LooseValue colorG;
    std::int16_t colorB = 0;
    std::int32_t shownColour = Rgb(0, 0, 128);
    std::int16_t infoMode = 0;
    std::int16_t cpuMode = 0;
    float left = 3015;
    float top = 4725;
    std::int16_t miniSize = 0;  // last ApplyMiniSize flag

    // Run inside ShowSettingsDialog, so a test can act while the dialog would be open; left empty,
    // the call only logs.
    std::function<void()> onShowDialog;
    std::string log;  // "R=37 G=200 ..." in call order

    // Filled by position, top before left, unlike the order of the fields above.
    SettingsSnapshot Snapshot() const { return {colorR, colorG, colorB, shownColour, infoMode, top, left, cpuMode}; }

    void SetColorR(const LooseValue& red) override {
        colorR = red;
        Note("R=" + red.AsText());
    }
    void SetColorG(const LooseValue& green) override {
        colorG = green;
        Note("G=" + green.AsText());
    }
    void SetColorB(std::int16_t blue) override {
        colorB = blue;
        Note("B=" + NumText(blue));
    }
    // Logs the low byte first: 0x800000 gives paint=0,0,128. The colour record in colorR, colorG
    // and colorB is left alone.
    void PaintPicture(std::int32_t colour) override {
        shownColour = colour;
        Note("paint=" + NumText(colour & 255) + "," + NumText((colour >> 8) & 255) + "," + NumText(colour >> 16));
    }
    void SetInfoMode(std::int16_t mode) override {
        infoMode = mode;
        Note("info=" + NumText(mode));
    }
    void SetCpuMode(std::int16_t mode) override {
        cpuMode = mode;
        Note("cpu=" + NumText(mode));
    }
    float StripLeft() const override { return left; }
    float StripTop() const override { return top; }
    void SetStripLeft(float twips) override {
        left = twips;
        Note("left=" + NumText(twips));
    }
    void SetStripTop(float twips) override {
        top = twips;
        Note("top=" + NumText(twips));
    }
    // Refuses what is no byte, as the strip's window does.
    void ApplyAlpha(std::int16_t alpha) override { Note("alpha=" + NumText(ToByte(alpha))); }
    // Has its own entry, so a test can tell it from ApplyAlpha with 255.
    void ClearWindowAlpha() override { Note("opaque"); }
    void ApplyShadows(std::int16_t flag) override { Note("shadows=" + NumText(flag)); }
    void ApplyMiniSize(std::int16_t flag) override {
        miniSize = flag;
        Note("mini=" + NumText(flag));
    }
    void ApplyTopMost(std::int16_t flag) override { Note("topmost=" + NumText(flag)); }
    void ShowSettingsDialog() override {
        // Logged before the callback, so whatever the callback does to the strip comes after it in
        // the log.
        Note("dialog");
        if (onShowDialog) onShowDialog();
    }

private:
    void Note(const std::string& entry) { log += (log.empty() ? "" : " ") + entry; }
};

}  // namespace orvane::testing
