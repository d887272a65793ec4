// What the settings file, the settings dialog and the settings flow change on the strip window.
// The strip window implements it over its own record and window operations.
#pragma once

#include <cstdint>

#include "runtime/loose_value.h"

namespace orvane {

class SettingsTarget {
public:
    virtual ~SettingsTarget() = default;

    // The background colour fields, and the colour Picture1 is painted with (a packed Rgb).
    virtual void SetColorR(const LooseValue& red) = 0;
    virtual void SetColorG(const LooseValue& green) = 0;
    virtual void SetColorB(std::int16_t blue) = 0;
    virtual void PaintPicture(std::int32_t colour) = 0;

    virtual void SetInfoMode(std::int16_t mode) = 0;
    virtual void SetCpuMode(std::int16_t mode) = 0;

    // The strip window's place, in twips.
    virtual float StripLeft() const = 0;
    virtual float StripTop() const = 0;
    virtual void SetStripLeft(float twips) = 0;
    virtual void SetStripTop(float twips) = 0;

    // The window operations. ApplyTopMost(0) puts the strip back in the normal band.
    virtual void ApplyAlpha(std::int16_t alpha) = 0;
    virtual void ClearWindowAlpha() = 0;
    virtual void ApplyShadows(std::int16_t flag) = 0;
    virtual void ApplyMiniSize(std::int16_t flag) = 0;
    virtual void ApplyTopMost(std::int16_t flag) = 0;

    // Shows frm_Custom modally; returns once it has closed, by its 設定 button or its close box.
    virtual void ShowSettingsDialog() = 0;
};

}  // namespace orvane
