// The card under each panel's tool tip, shown when the pointer rests on the panel and read by a
// screen reader, made from the clock at that moment.
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "runtime/date_value.h"
#include "strip/day_card.h"
#include "tests/strip/strip_fixture.h"

namespace orvane {
namespace {

class DayCardWindowTest : public testing::StripFixture {
protected:
    void SetUp() override {
        clock.SetLocal({2027, 5, 3, 12, 0, 0});
        Load();
        Show();
    }

    void Rest(const char* name) {
        QWidget* label = Child(name);
        QHelpEvent rest(QEvent::ToolTip, QPoint(20, 5), label->mapToGlobal(QPoint(20, 5)));
        QApplication::sendEvent(label, &rest);
    }

    static QString Card(const char* toolTip) {
        return QString::fromStdString(
            DayCardText(toolTip, DateValueFromCivil(2027, 5, 3) + 0.5, DisplayLocale{"ja_JP"}));
    }
};

TEST_F(DayCardWindowTest, EachPanelShowsTheCardUnderItsToolTip) {
    EXPECT_TRUE(view()->testAttribute(Qt::WA_AlwaysShowToolTips));  // also while another window is active
    for (const char* name : {"lbl_aki", "lbl_time"}) {
        SCOPED_TRACE(name);
        const QString toolTip = Child(name)->toolTip();
        Rest(name);
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_TRUE(QToolTip::text().contains(Card(toolTip.toUtf8().constData()).toHtmlEscaped()));
        EXPECT_TRUE(QToolTip::text().contains("祝日：憲法記念日"));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Child(name))->text(QAccessible::Description),
                  Card(toolTip.toUtf8().constData()));
        QToolTip::hideText();
    }
}

TEST_F(DayCardWindowTest, TheCardFollowsTheClockFromOneRestToTheNext) {
    clock.SetLocal({2027, 6, 9, 12, 0, 0});
    Rest("lbl_aki");
    EXPECT_TRUE(QToolTip::text().contains("2027/06/09 水曜日"));
    EXPECT_FALSE(QToolTip::text().contains("\n祝日："));  // no holiday of its own
    QToolTip::hideText();
}

TEST_F(DayCardWindowTest, ACardThatCannotBeMadeLeavesTheToolTip) {
    clock.fails = true;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Child("lbl_aki"))->text(QAccessible::Description),
              QString::fromUtf8("月齢/空きメモリです"));
}

}  // namespace
}  // namespace orvane
