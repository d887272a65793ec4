/*
 * Lays out the month popup and keeps its two labels in step with the grid. The grid holds the
 * shown month and the chosen day: the buttons act on it, and its signals lead back to ShowHeading
 * and ShowChosenDay, which copy the texts into the labels. Open sets the day and the texts first,
 * because the window's place depends on its size.
 */
#include "strip/month_popup.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "platform/gothic_font.h"
#include "strip/calendar_page.h"
#include "strip/month_calendar.h"
#include "strip/popup_place.h"

namespace orvane {
namespace {

QToolButton* TurnButton(Qt::ArrowType arrow, const char* name, const char* accessibleName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);  // the keys stay with the grid
    button->setAccessibleName(QString::fromUtf8(accessibleName));
    return button;
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

// The widgets get this popup as their parent, so Qt deletes them with it and the raw pointers need
// no destructor.
MonthPopup::MonthPopup(DisplayLocale locale, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), locale_(std::move(locale)) {
    setObjectName("monthPopup");
    setAccessibleName(QString::fromUtf8("カレンダー"));
    // The strip's Japanese font, at a size to read.
    setFont(GothicFont(10));
    previous_ = TurnButton(Qt::LeftArrow, "previousMonth", "前の月", this);
    heading_ = new QLabel(this);
    heading_->setObjectName("monthHeading");
    heading_->setAlignment(Qt::AlignCenter);
    next_ = TurnButton(Qt::RightArrow, "nextMonth", "次の月", this);
    calendar_ = new MonthCalendar(this);
    dayLines_ = new QLabel(this);
    dayLines_->setObjectName("dayLines");
    dayLines_->setTextFormat(Qt::PlainText);
    dayLines_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* headingRow = new QHBoxLayout;
    headingRow->addWidget(previous_);
    // The stretch gives the heading all spare width, which keeps the buttons at the edges.
    headingRow->addWidget(heading_, 1);
    headingRow->addWidget(next_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(headingRow);
    layout->addWidget(calendar_);
    layout->addWidget(dayLines_);

    // Turning the page leaves the selected day alone, so the day lines can belong to a month that
    // is not on show.
    connect(previous_, &QToolButton::clicked, calendar_, &QCalendarWidget::showPreviousMonth);
    connect(next_, &QToolButton::clicked, calendar_, &QCalendarWidget::showNextMonth);
    // PageTurned comes after the grid has rebuilt its page; on Qt's currentPageChanged the heading
    // could still be the old month's.
    connect(calendar_, &MonthCalendar::PageTurned, this, &MonthPopup::ShowHeading);
    connect(calendar_, &QCalendarWidget::selectionChanged, this, &MonthPopup::ShowChosenDay);
}

void MonthPopup::Open(QDate today, const QRect& strip, const QScreen& screen) {
    calendar_->ShowToday(today);
    // Called directly because selectionChanged is not emitted when today was already selected, as
    // on a second opening the same day; the lines could otherwise be missing or stale.
    ShowChosenDay();
    // Must follow the texts and precede the move: PopupPlace works from size().
    adjustSize();
    move(PopupPlace(strip, size(), screen.availableGeometry()));
    show();
    calendar_->setFocus();
}

void MonthPopup::ShowHeading() { heading_->setText(Utf8(calendar_->Page().heading)); }

void MonthPopup::ShowChosenDay() {
    const QDate chosen = calendar_->selectedDate();
    const std::chrono::year_month_day date{std::chrono::year{chosen.year()},
                                           std::chrono::month{static_cast<unsigned>(chosen.month())},
                                           std::chrono::day{static_cast<unsigned>(chosen.day())}};
    const QString lines = Utf8(ChosenDayLines(date, locale_));
    dayLines_->setText(lines);
    // A screen reader on the grid, whose cells name only their day, reads the chosen day's lines too.
    calendar_->findChild<QAbstractItemView*>()->setAccessibleDescription(lines);
}

}  // namespace orvane
