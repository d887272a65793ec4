// The strip's menu, from a right-click or the keyboard: the month calendar, the six info modes, the
// clock or the processor load, the theme turn, the settings and the close. Made the first time it
// is asked for.
#pragma once

#include <QMenu>
#include <array>
#include <cstdint>

class QAction;

namespace orvane {

class StripMenu final : public QMenu {
    Q_OBJECT

public:
    explicit StripMenu(QWidget* parent);

    // Ticks what the strip shows now: the info mode, and the clock or the processor load.
    void Tick(std::int16_t infoMode, std::int16_t cpuMode);

signals:
    void CalendarWanted();              // opens the month calendar, or closes it when it is open
    void InfoModeWanted(int infoMode);  // 0 to 5
    void CpuModeWanted();               // the clock and the processor load trade places
    void ThemeWanted();
    void SettingsWanted();
    void CloseWanted();

private:
    std::array<QAction*, 6> infoModes_;
    QAction* clock_;
    QAction* cpu_;
    bool clockWasCpu_ = false;  // as last ticked
};

}  // namespace orvane
