// The month calendar the menu opens: on today's month beside the strip, made only when first asked
// for, turned by keys, the wheel and its buttons, with the chosen day's lines as orvane-koyomi
// prints them; Esc closes it and leaves the strip as it was.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTextCharFormat>
#include <QToolButton>
#include <QWheelEvent>

#include "koyomi/koyomi_day.h"
#include "koyomi/koyomi_output.h"
#include "strip/month_calendar.h"
#include "strip/month_popup.h"
#include "strip/popup_place.h"
#include "tests/strip/menu_fixture.h"

namespace orvane {
namespace {

using namespace std::chrono;

// Drives the calendar through the strip's own menu and reads back its heading, selected day, day
// lines and holiday formats. Local time is pinned to 3 May 2027, so month lengths, holidays and
// day steps can be written out as fixed values. Expected day lines are computed with the library
// calls behind orvane-koyomi, which ties the two outputs together without copying their wording
// here. The popup does not exist before the first opening, so a test calls Open() before it uses
// the helpers that read it.
class MonthPopupTest : public testing::MenuFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp loads and shows the strip, so the strip starts on this day
        // too.
        clock.SetLocal({2027, 5, 3, 12, 0, 0});  // 憲法記念日
        MenuFixture::SetUp();
    }

    // Null until the menu item is first chosen; the helpers below dereference it unchecked.
    MonthPopup* Popup() const { return strip->Calendar(); }
    MonthCalendar& Calendar() const { return Popup()->Calendar(); }
    QWidget* Grid() const { return Calendar().findChild<QAbstractItemView*>(); }
    QString Heading() const { return Popup()->findChild<QLabel*>("monthHeading")->text(); }
    QString DayLinesShown() const { return Popup()->findChild<QLabel*>("dayLines")->text(); }
    void Key(Qt::Key key) { QTest::keyClick(Grid(), key); }

    // A failed ASSERT returns from this helper only, and the calling test runs on.
    void Open() {
        Choose("カレンダー");
        ASSERT_NE(Popup(), nullptr);
        ASSERT_TRUE(Popup()->isVisible());
    }

    // What orvane-koyomi prints for the day, without the last newline.
    static QString KoyomiLines(year_month_day date) {
        // The locale is fixed to Japanese, so the expected lines do not depend on the machine's
        // own.
        const std::string lines = DayLines(KoyomiDayOf(date), DisplayLocale{"ja_JP"}, false);
        return QString::fromStdString(lines).chopped(1);
    }
};

TEST_F(MonthPopupTest, NoCalendarIsMadeUntilItIsAskedFor) {
    EXPECT_EQ(Popup(), nullptr);
    RightClick(testing::kBackground);
    EXPECT_EQ(Popup(), nullptr);
    // Searches the whole view, so a calendar built early but kept hidden would be found as well.
    EXPECT_EQ(view()->findChild<QCalendarWidget*>(), nullptr);
}

TEST_F(MonthPopupTest, ItOpensOnTodaysMonthWithTodaysLines) {
    Open();
    EXPECT_EQ(Popup()->windowType(), Qt::Popup);
    EXPECT_EQ(Heading(), "2027年5月");
    EXPECT_EQ(Calendar().selectedDate(), QDate(2027, 5, 3));
    EXPECT_EQ(Calendar().TodayShown(), QDate(2027, 5, 3));
    EXPECT_EQ(Calendar().firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(DayLinesShown(), KoyomiLines(2027y / May / 3d));
    EXPECT_TRUE(DayLinesShown().endsWith("祝日：憲法記念日"));
    // With the focus already in the grid, keys work without a click first.
    EXPECT_TRUE(Grid()->hasFocus());
    // The days of the month with what orvane-koyomi's grid shows under them, holidays in red.
    ASSERT_EQ(Calendar().Page().days.size(), 31u);
    // Days are indexed from zero: entry 2 is 3 May, entry 4 is 5 May and entry 5 is 6 May, a plain
    // day.
    EXPECT_EQ(Calendar().Page().days[2].holiday, "憲法記念日");
    EXPECT_EQ(Calendar().Page().days[4].holiday, "こどもの日");
    EXPECT_EQ(Calendar().Page().days[5].holiday, std::nullopt);
    EXPECT_EQ(Calendar().dateTextFormat(QDate(2027, 5, 3)).foreground().color(), QColor(204, 0, 0));
    // Without an argument dateTextFormat() gives the map of dates that have a format of their own,
    // so a plain day must be absent from it, not merely uncoloured.
    EXPECT_FALSE(Calendar().dateTextFormat().contains(QDate(2027, 5, 6)));
}

TEST_F(MonthPopupTest, KeysTheWheelAndTheButtonsTurnTheMonth) {
    Open();
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Heading(), "2027年6月");
    EXPECT_EQ(Calendar().Page().days.size(), 30u);
    EXPECT_EQ(Calendar().selectedDate(), QDate(2027, 6, 3));
    EXPECT_EQ(DayLinesShown(), KoyomiLines(2027y / June / 3d));
    // Last month's holidays are no longer red.
    EXPECT_FALSE(Calendar().dateTextFormat().contains(QDate(2027, 5, 3)));
    // Two presses from June pass through May and end in April, leaving the next-month button a
    // month to come back to.
    Key(Qt::Key_PageUp);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Heading(), "2027年4月");
    QTest::mouseClick(Popup()->findChild<QToolButton*>("nextMonth"), Qt::LeftButton);
    EXPECT_EQ(Heading(), "2027年5月");
    QTest::mouseClick(Popup()->findChild<QToolButton*>("previousMonth"), Qt::LeftButton);
    EXPECT_EQ(Heading(), "2027年4月");
    // An item view takes wheel events on its viewport, so the event goes there and not to the grid
    // itself.
    QWidget* cells = static_cast<QAbstractItemView*>(Grid())->viewport();
    const QPointF middle = QRectF(cells->rect()).center();
    // An angle delta of -120 is one notch towards the user and turns one month forward, from April
    // to May.
    QWheelEvent down(middle, cells->mapToGlobal(middle), {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase,
                     false);
    QApplication::sendEvent(cells, &down);
    EXPECT_EQ(Heading(), "2027年5月");
}

TEST_F(MonthPopupTest, ArrowKeysChooseADayAndHomeGoesBackToToday) {
    Open();
    Key(Qt::Key_Right);
    EXPECT_EQ(Calendar().selectedDate(), QDate(2027, 5, 4));
    EXPECT_EQ(DayLinesShown(), KoyomiLines(2027y / May / 4d));
    // The day's lines are also the grid's accessible description, so a screen reader can give them
    // while the focus stays in the grid.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Grid())->text(QAccessible::Description),
              KoyomiLines(2027y / May / 4d));
    Key(Qt::Key_Down);
    EXPECT_EQ(Calendar().selectedDate(), QDate(2027, 5, 11));
    // From 11 May the four steps reach 18 May, 25 May, 1 June and 8 June; the third one turns the
    // page.
    for (int week = 0; week < 4; ++week) Key(Qt::Key_Down);  // into June
    EXPECT_EQ(Heading(), "2027年6月");
    Key(Qt::Key_Home);
    EXPECT_EQ(Calendar().selectedDate(), QDate(2027, 5, 3));
    EXPECT_EQ(Heading(), "2027年5月");
    EXPECT_EQ(DayLinesShown(), KoyomiLines(2027y / May / 3d));
}

TEST_F(MonthPopupTest, EscClosesItAndTheStripIsAsBefore) {
    // A copy taken before the menu opens, so the checks below cover the menu's effect as well as
    // the calendar's.
    const StripState before = strip->State();
    Open();
    // Leaves the calendar on June, so that the second opening proves a return to today and not
    // just a page left unchanged.
    Key(Qt::Key_PageDown);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(strip->State().infoMode, before.infoMode);
    EXPECT_EQ(strip->State().cpuMode, before.cpuMode);
    EXPECT_EQ(strip->State().themeClicks, before.themeClicks);
    EXPECT_EQ(strip->State().shownColour, before.shownColour);
    EXPECT_EQ(view()->pos(), QPoint(201, 315));
    // Opened again, it is on today once more.
    Open();
    EXPECT_EQ(Heading(), "2027年5月");
    EXPECT_EQ(Calendar().selectedDate(), QDate(2027, 5, 3));
}

TEST_F(MonthPopupTest, ItOpensOnANewTodayAfterMidnight) {
    Open();
    Key(Qt::Key_Escape);
    // One second into June. The calendar was already made in May, so this passes only if today is
    // read again at each opening.
    clock.SetLocal({2027, 6, 1, 0, 0, 1});
    Open();
    EXPECT_EQ(Heading(), "2027年6月");
    EXPECT_EQ(Calendar().TodayShown(), QDate(2027, 6, 1));
}

TEST_F(MonthPopupTest, ItStandsBesideTheStripInsideItsScreen) {
    Open();
    // Hides the fixture's strip for the rest of the test. The expected place uses the popup's real
    // size and the screen area left free by desktop panels; the placing arithmetic has its own
    // test.
    const QRect strip(view()->pos(), view()->size());
    EXPECT_EQ(Popup()->pos(), PopupPlace(strip, Popup()->size(), view()->screen()->availableGeometry()));
}

}  // namespace
}  // namespace orvane
