// The month calendar that the strip's menu opens: a heading with a button to each side, the grid,
// and under it the chosen day's lines as orvane-koyomi prints them. A popup: Esc or a click
// elsewhere closes it. Page Up and Page Down, the wheel and the buttons turn the month, the arrow
// keys choose a day, Home goes back to today.
#pragma once

#include <QDate>
#include <QRect>
#include <QWidget>

#include "runtime/display_locale.h"

class QLabel;
class QScreen;
class QToolButton;

namespace orvane {

class MonthCalendar;

class MonthPopup final : public QWidget {
    Q_OBJECT

public:
    MonthPopup(DisplayLocale locale, QWidget* parent);

    // Opens on today's month beside the strip, which stands at `strip` on `screen`.
    void Open(QDate today, const QRect& strip, const QScreen& screen);

    MonthCalendar& Calendar() const { return *calendar_; }

private:
    void ShowHeading();
    void ShowChosenDay();

    DisplayLocale locale_;
    QToolButton* previous_;
    QLabel* heading_;
    QToolButton* next_;
    MonthCalendar* calendar_;
    QLabel* dayLines_;
};

}  // namespace orvane
