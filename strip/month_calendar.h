// The month calendar's grid: Qt's own calendar, weeks from Sunday, each day painted with what
// orvane-koyomi's month grid shows under it; holidays, days off and Sundays red, Saturdays blue,
// today framed. Home goes back to today.
#pragma once

#include <QCalendarWidget>
#include <QDate>

#include "strip/calendar_page.h"

namespace orvane {

class MonthCalendar final : public QCalendarWidget {
    Q_OBJECT

public:
    explicit MonthCalendar(QWidget* parent);

    // Shows today's month with today chosen.
    void ShowToday(QDate today);
    QDate TodayShown() const { return today_; }
    const CalendarPage& Page() const { return page_; }

signals:
    void PageTurned();  // Page() holds the month now shown

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TurnTo(int year, int month);

    QDate today_;
    CalendarPage page_;
};

}  // namespace orvane
