// The strip's menu: opened by a right-click that does not move and by the keyboard, made only when
// first asked for, and each item carried out through the intent of the gesture it mirrors.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/colour.h"
#include "strip/strip_menu.h"
#include "tests/strip/menu_fixture.h"

namespace orvane {
namespace {

using testing::kBackground;
using testing::kClock;
using testing::kInfo;
using StripMenuTest = testing::MenuFixture;

TEST_F(StripMenuTest, NoMenuIsMadeUntilOneIsAskedFor) {
    EXPECT_EQ(Menu(), nullptr);
    QTest::mouseDClick(view()->windowHandle(), Qt::LeftButton, {}, kInfo);
    QTest::mouseClick(view()->windowHandle(), Qt::LeftButton, {}, kBackground);
    EXPECT_EQ(Menu(), nullptr);
}

TEST_F(StripMenuTest, ARightClickAnywhereOnTheStripOpensTheMenuUnderThePointer) {
    for (const QPoint at : {kBackground, kClock, kInfo, QPoint(520, 6), QPoint(528, 6)}) {
        SCOPED_TRACE(at.x());
        RightClick(at);
        ASSERT_TRUE(MenuShown());
        // Under the pointer, or as far right as the screen lets it be.
        const QPoint pointer = view()->mapToGlobal(at);
        const int screenRight = view()->screen()->availableGeometry().right() + 1;
        EXPECT_EQ(Menu()->pos(), QPoint(std::min(pointer.x(), screenRight - Menu()->width()), pointer.y()));
        Menu()->hide();
    }
    std::vector<std::string> items;
    for (QAction* action : Menu()->actions())
        items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"カレンダー", "-", "空きメモリ", "月齢（簡易）", "月齢（平均朔望月）",
                                               "旧暦・六曜・干支", "旧暦・月齢・輝面", "残り時間・UTC", "-", "時計",
                                               "CPU使用率", "-", "配色を変える", "設定…", "-", "閉じる"}));
    EXPECT_EQ(windows.CountOf("BeginMove"), 1);  // the press on the background, which moved nothing
    EXPECT_EQ(strip->State().themeClicks, 0);
}

TEST_F(StripMenuTest, ARightDragDragsAndOpensNoMenu) {
    QWindow* window = view()->windowHandle();
    QTest::mousePress(window, Qt::RightButton, {}, kBackground);
    QTest::mouseMove(window, kBackground + QPoint(30, 8));
    QTest::mouseRelease(window, Qt::RightButton, {}, kBackground + QPoint(30, 8));
    EXPECT_EQ(windows.CountOf("BeginMove"), 1);
    EXPECT_FALSE(MenuShown());
}

TEST_F(StripMenuTest, TheMenuKeyAndShiftF10OpenTheMenuUnderTheStrip) {
    const QPoint under = view()->mapToGlobal(QPoint(0, view()->height()));
    QTest::keyClick(view(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(MenuShown());
    EXPECT_EQ(Menu()->pos(), under);
    Menu()->hide();
    QTest::keyClick(view(), Qt::Key_F10);  // F10 alone is no menu key
    EXPECT_FALSE(MenuShown());
    // What Qt makes of the Menu key, given to the focused button as it would be.
    QWidget* button = Child("cmd_Trans");
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(3, 5), button->mapToGlobal(QPoint(3, 5)));
    QApplication::sendEvent(button, &menuKey);
    ASSERT_TRUE(MenuShown());
    EXPECT_EQ(Menu()->pos(), under);
}

TEST_F(StripMenuTest, TheTicksShowWhatTheStripShows) {
    struct Case {
        std::int16_t infoMode, cpuMode;
        std::vector<std::string> ticked;
    };
    const Case cases[] = {
        {0, 0, {"空きメモリ", "時計"}},
        {3, 1, {"旧暦・六曜・干支", "CPU使用率"}},
        {9, -1, {"残り時間・UTC", "CPU使用率"}},  // from a settings file: the time left shows
        {-1, 0, {"残り時間・UTC", "時計"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.infoMode);
        strip->State().infoMode = c.infoMode;
        strip->State().cpuMode = c.cpuMode;
        RightClick(kBackground);
        EXPECT_EQ(Ticked(), c.ticked);
        Menu()->hide();
    }
}

// An info mode chosen is as many double-clicks on the panel as reach it: the same mode and the
// same tick interval.
TEST_F(StripMenuTest, AnInfoModeChosenStepsThePanelAsDoubleClicksWould) {
    struct Case {
        std::int16_t from;
        const char* item;
        std::int16_t infoMode;
        int intervalMs;
    };
    const Case cases[] = {
        {2, "空きメモリ", 0, 250},         // 3, 4, 5, 0
        {0, "旧暦・六曜・干支", 3, 1000},  // 1, 2, 3
        {9, "月齢（簡易）", 1, 1000},      // 0, 1
        {9, "空きメモリ", 0, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        strip->State().infoMode = c.from;
        Choose(c.item);
        EXPECT_EQ(strip->State().infoMode, c.infoMode);
        EXPECT_EQ(strip->InfoTimer().Interval(), c.intervalMs);
    }
    // The mode shown already: no step, and the interval stays.
    strip->InfoTimer().SetInterval(500);
    Choose("空きメモリ");
    EXPECT_EQ(strip->State().infoMode, 0);
    EXPECT_EQ(strip->InfoTimer().Interval(), 500);
}

TEST_F(StripMenuTest, TheClockAndTheCpuLoadTradePlacesOnlyFromTheOneNotShown) {
    Choose("時計");
    EXPECT_EQ(strip->State().cpuMode, 0);
    Choose("CPU使用率");
    EXPECT_EQ(strip->State().cpuMode, 1);
    Choose("CPU使用率");
    EXPECT_EQ(strip->State().cpuMode, 1);
    Choose("時計");
    EXPECT_EQ(strip->State().cpuMode, 0);
}

TEST_F(StripMenuTest, TheSettingsItemRunsTheSettingsFlow) {
    RightClick(kBackground);
    ASSERT_TRUE(MenuShown());
    windows.log.clear();
    QString modal;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        modal = dialog != nullptr ? dialog->objectName() : QString();
        if (dialog != nullptr) dialog->close();
    });
    Menu()->hide();
    Item("設定…")->trigger();
    EXPECT_EQ(modal, "frm_Custom");
    EXPECT_EQ(windows.log, (std::vector<std::string>{"SetStaysOnTop 0", "ClearOpacity", "SetStaysOnTop 0"}));
}

// The same choices by the menu and by the gestures leave the same strip and save the same line.
TEST_F(StripMenuTest, TheMenuSavesWhatTheGesturesSave) {
    const auto byGestures = [this] {
        QWindow* window = view()->windowHandle();
        for (int click = 0; click < 3; ++click) QTest::mouseDClick(window, Qt::LeftButton, {}, kInfo);
        QTest::mouseDClick(window, Qt::LeftButton, {}, kClock);
        random.draws = {0.2, 0.4, 0.6};
        QTest::mouseDClick(window, Qt::LeftButton, {}, kBackground);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(528, 6));  // cmd_Action
    };
    const auto byMenu = [this] {
        Choose("旧暦・六曜・干支");
        Choose("CPU使用率");
        random.draws = {0.2, 0.4, 0.6};
        Choose("配色を変える");
        Choose("閉じる");
    };
    byGestures();
    const QByteArray gestures = Saved();
    const StripState afterGestures = strip->State();
    ASSERT_TRUE(QFile::remove(SettingsFile()));
    strip = MakeStrip(DisplayLocale{"ja_JP"});
    Load();
    Show();
    byMenu();
    EXPECT_FALSE(view()->isVisible());
    EXPECT_EQ(Saved(), gestures);
    EXPECT_EQ(strip->State().shownColour, afterGestures.shownColour);
    EXPECT_EQ(strip->State().themeClicks, 1);
    EXPECT_EQ(strip->State().infoMode, 3);
    EXPECT_EQ(strip->State().cpuMode, 1);
}

}  // namespace
}  // namespace orvane
