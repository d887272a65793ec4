#include "strip/month_calendar.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QTextCharFormat>

#include "koyomi/koyomi_arguments.h"

namespace orvane {
namespace {

const QColor kDayOffColour(204, 0, 0);
const QColor kSaturdayColour(0, 64, 192);
const QColor kTodayColour(230, 120, 0);
constexpr int kCellWidth = 56;
constexpr int kCellHeight = 58;

QTextCharFormat InColour(const QColor& colour) {
    QTextCharFormat format;
    format.setForeground(colour);
    return format;
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QDate ToQDate(std::chrono::year_month_day date) {
    return QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

}  // namespace

MonthCalendar::MonthCalendar(QWidget* parent) : QCalendarWidget(parent) {
    setObjectName("monthCalendar");
    setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    setFirstDayOfWeek(Qt::Sunday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    // The popup has a heading of its own, in orvane-koyomi's words.
    setNavigationBarVisible(false);
    setGridVisible(true);
    setWeekdayTextFormat(Qt::Sunday, InColour(kDayOffColour));
    setWeekdayTextFormat(Qt::Saturday, InColour(kSaturdayColour));
    setMinimumSize(7 * kCellWidth, 7 * kCellHeight);
    // The days the calendar is computed for, as in orvane-koyomi.
    setDateRange(ToQDate(kFirstKoyomiDay), ToQDate(kLastKoyomiDay));
    findChild<QAbstractItemView*>()->installEventFilter(this);
    connect(this, &QCalendarWidget::currentPageChanged, this, &MonthCalendar::TurnTo);
}

void MonthCalendar::ShowToday(QDate today) {
    today_ = today;
    setSelectedDate(today);  // which turns to today's month
    // Qt starts on the system's month; when that is today's there was no turn.
    if (page_.days.empty()) TurnTo(yearShown(), monthShown());
    update();
}

void MonthCalendar::TurnTo(int year, int month) {
    page_ = CalendarPageOf(std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)});
    setDateTextFormat(QDate(), QTextCharFormat());  // the last page's holidays
    for (std::size_t day = 0; day < page_.days.size(); ++day) {
        if (page_.days[day].holiday) setDateTextFormat(QDate(year, month, int(day) + 1), InColour(kDayOffColour));
    }
    emit PageTurned();
}

// The day's number where Qt puts it, in a band at the cell's top; under it the lunisolar day, the
// rokuyo and the solar term. Days of the months before and after are Qt's alone.
void MonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    if (date.year() != yearShown() || date.month() != monthShown() || page_.days.size() < std::size_t(date.day())) {
        QCalendarWidget::paintCell(painter, rect, date);
        return;
    }
    const bool chosen = date == selectedDate();
    if (chosen) painter->fillRect(rect, palette().brush(QPalette::Highlight));
    const int band = fontMetrics().height() + 2;
    QCalendarWidget::paintCell(painter, QRect(rect.left(), rect.top(), rect.width(), band), date);
    const MonthGridDay& day = page_.days[std::size_t(date.day() - 1)];
    painter->save();
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.8);
    painter->setFont(small);
    QColor colour = palette().color(QPalette::Text);
    if (day.holiday || date.dayOfWeek() == Qt::Sunday) colour = kDayOffColour;
    if (date.dayOfWeek() == Qt::Saturday && !day.holiday) colour = kSaturdayColour;
    painter->setPen(chosen ? palette().color(QPalette::HighlightedText) : colour);
    painter->drawText(rect.adjusted(0, band, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                      Utf8(day.oldDay + "\n" + day.rokuyo + "\n" + day.solarTerm));
    if (date == today_) {
        painter->setPen(QPen(kTodayColour, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

// Qt's Home goes to the week's first day; here it goes back to today.
bool MonthCalendar::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Home &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        setSelectedDate(today_);
        return true;
    }
    return false;
}

}  // namespace orvane
