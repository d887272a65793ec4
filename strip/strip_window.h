// frm_time: the strip window, its two timers and the user's actions on it.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "settings/settings_target.h"
#include "strip/picture_box.h"
#include "strip/strip_button.h"
#include "strip/strip_label.h"
#include "strip/strip_record.h"
#include "strip/strip_services.h"
#include "strip/themes.h"
#include "strip/tick_timer.h"

namespace orvane {

class StripWindow final : public QWidget, public SettingsTarget {
    Q_OBJECT

public:
    explicit StripWindow(const StripServices& services, QWidget* parent = nullptr);

    // Start-up, run once before the window is first shown; it ends by starting the timers.
    void Load();
    // The click of cmd_Action: opaque, settings written, counter closed, window closed.
    void ShutDown();
    // The click of cmd_Trans: the settings dialog and what it changed.
    void RunSettings();
    // Shown, raised and active, as asked by a second start of the program.
    void BringToFront();
    // Moves the strip where its buttons and background show, when they do not on any screen now.
    void KeepReachable();

    // The ticks of Tmr_time (clock panel) and Tmr_memo (info panel).
    void TickTime();
    void TickMemo();

    StripRecord& Record() { return record_; }
    QWindow* Handle() const;
    TickTimer& TimeTimer() { return timeTimer_; }
    TickTimer& MemoTimer() { return memoTimer_; }
    const PictureBox& Picture() const { return *picture_; }

    // Colours the seven gradient lines from ColorR, ColorG and ColorB. A line whose colour does not
    // convert, and every line after it, keeps its colour; the ConversionError goes to the caller.
    void ApplyGradient();

    // A panel's text, given to its shadow label at once; a bar's right end in twips, copied to its shadow.
    void SetClockText(const std::string& text);
    void SetInfoText(const std::string& text);
    void SetTimeBarEnd(float x2);
    void SetMemoBarEnd(float x2);

    // What the settings file, the settings dialog and its flow change.
    void SetColorR(const LooseValue& red) override { record_.ColorR = red; }
    void SetColorG(const LooseValue& green) override { record_.ColorG = green; }
    void SetColorB(std::int16_t blue) override { record_.ColorB = blue; }
    void PaintPicture(std::int32_t colour) override { picture_->SetBackground(colour); }
    void SetInfoMode(std::int16_t mode) override { record_.InfoMode = mode; }
    void SetCpuMode(std::int16_t mode) override { record_.CpuMode = mode; }
    float StripLeft() const override;
    float StripTop() const override;
    void SetStripLeft(float twips) override;
    void SetStripTop(float twips) override;
    // ToByte throws ConversionError for an alpha outside 0..255, before anything changes.
    void ApplyAlpha(std::int16_t alpha) override;
    void ClearWindowAlpha() override;
    void ApplyShadows(std::int16_t flag) override;
    void ApplyMiniSize(std::int16_t flag) override;
    void ApplyTopMost(std::int16_t flag) override;
    void ShowSettingsDialog() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Where the window really stands, in pixels.
    QPoint Place() const;
    void WatchScreens();
    void CycleTheme();
    void StartDrag(QPoint pointer, QPoint pointInWindow);
    void ToggleCpuMode();
    void StepInfoMode();
    void ColourLines(LineSet set);

    StripServices services_;
    StripRecord record_;
    PictureBox* picture_;
    StripLabel* lblAki2_;
    StripLabel* lblAki_;
    StripLabel* lblTime2_;
    StripLabel* lblTime_;
    StripButton* cmdTrans_;
    StripButton* cmdAction_;
    TickTimer timeTimer_;
    TickTimer memoTimer_;
};

}  // namespace orvane
