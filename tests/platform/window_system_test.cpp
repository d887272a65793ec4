#include "platform/qt_window_system.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "platform/window_mover.h"
#include "tests/platform/fake_window_system.h"

namespace orvane {
namespace {

TEST(WindowAlphaTest, TheRoutinesSetAndClearTheOpacity) {
    testing::FakeWindowSystem windows;
    QWindow window;
    EXPECT_TRUE(windows.SetOpacity(&window, 200));
    EXPECT_EQ(windows.opacity[&window], 200);
    EXPECT_TRUE(windows.SetOpacity(&window, 255));  // translucent, yet fully opaque
    EXPECT_TRUE(windows.ClearOpacity(&window));
    EXPECT_FALSE(windows.IsTranslucent(&window));
    EXPECT_EQ(windows.log, (std::vector<std::string>{"SetOpacity 200", "SetOpacity 255", "ClearOpacity"}));
    EXPECT_FALSE(windows.SetOpacity(nullptr, 200));
    EXPECT_FALSE(windows.ClearOpacity(nullptr));
}

// A window as the strip's: frameless, shown at the geometry.
void ShowFrameless(QWindow& window, QRect geometry) {
    window.setFlags(Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(geometry);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

// A window that asks to be moved on every press, as the strip does.
class DragWindow final : public QWindow {
public:
    explicit DragWindow(WindowSystem& windows) : windows_(windows) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint pointer = event->globalPosition().toPoint();
        windows_.BeginMove(this, MovePress{pointer, pointer - event->position().toPoint()});
    }

private:
    WindowSystem& windows_;
};

class QtWindowSystemTest : public ::testing::Test {
protected:
    QtWindowSystemTest() : window(windows) { ShowFrameless(window, QRect(100, 100, 200, 40)); }

    QtWindowSystem windows;
    DragWindow window;
};

TEST_F(QtWindowSystemTest, OpacityIsTheWindowsOwn) {
    EXPECT_TRUE(windows.SetOpacity(&window, 51));
    EXPECT_NEAR(window.opacity(), 0.2, 1e-6);
    EXPECT_TRUE(windows.ClearOpacity(&window));
    EXPECT_DOUBLE_EQ(window.opacity(), 1.0);
    EXPECT_FALSE(windows.SetOpacity(nullptr, 51));
    EXPECT_FALSE(windows.ClearOpacity(nullptr));
}

TEST_F(QtWindowSystemTest, TopMostTogglesTheBandInPlace) {
    const QRect before = window.geometry();
    windows.SetStaysOnTop(&window, true);
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), before);
    EXPECT_TRUE(window.flags().testFlag(Qt::Tool));

    windows.SetStaysOnTop(&window, false);
    EXPECT_FALSE(window.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), before);
}

// Qt's offscreen platform, like a bare X server, has no window-manager move: the window follows
// the mouse itself, for every button, and stops at the release.
class MouseFollowTest : public QtWindowSystemTest, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(MouseFollowTest, TheWindowFollowsTheMouseUntilTheButtonIsReleased) {
    const Qt::MouseButton button = GetParam();
    // The offscreen cursor stays where it was: the move starts from the press.
    QTest::mousePress(&window, button, {}, QPoint(10, 5));
    QTest::mouseMove(&window, QPoint(40, 25));
    EXPECT_EQ(window.position(), QPoint(130, 120));
    QTest::mouseMove(&window, QPoint(15, 0));  // the cursor is 5, -5 from where it was pressed
    EXPECT_EQ(window.position(), QPoint(135, 115));

    QTest::mouseRelease(&window, button, {}, QPoint(10, 5));
    QTest::mouseMove(&window, QPoint(50, 15));
    EXPECT_EQ(window.position(), QPoint(135, 115));
}

INSTANTIATE_TEST_SUITE_P(EachButton, MouseFollowTest,
                         ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton));

// A press is half of a double-click until the mouse has gone the drag distance with the button held.
TEST_F(QtWindowSystemTest, AMoveStartsOnlyOnceTheMouseHasGoneTheDragDistance) {
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    ASSERT_GE(distance, 2);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(&window, QPoint(10 + distance - 1, 5));
    EXPECT_EQ(window.position(), QPoint(100, 100));
    QTest::mouseMove(&window, QPoint(10 + distance, 5));
    EXPECT_EQ(window.position(), QPoint(100 + distance, 100));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(10, 5));
}

TEST_F(QtWindowSystemTest, AClickInPlaceMovesNothingAndTheNextDragStillMoves) {
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(&window, QPoint(60, 30));
    EXPECT_EQ(window.position(), QPoint(100, 100));
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(&window, QPoint(40, 25));
    EXPECT_EQ(window.position(), QPoint(130, 120));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(10, 5));
}

// Qt may think a window framed by a window manager stands elsewhere than it does; the press shows
// where it really is (its global point less its point in the window), and Qt is told.
TEST_F(QtWindowSystemTest, APressPutsRightWhereQtThinksTheWindowStands) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 5), QPointF(310, 205), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    EXPECT_EQ(window.position(), QPoint(300, 200));
}

TEST_F(QtWindowSystemTest, AMoveBegunWithNoButtonHeldEndsAtTheFirstMouseEvent) {
    windows.BeginMove(&window, MovePress{QPoint(110, 105), QPoint(100, 100)});
    QTest::mouseMove(&window, QPoint(40, 10));
    EXPECT_EQ(window.position(), QPoint(100, 100));
    windows.BeginMove(nullptr, MovePress{});
}

// Where the window manager cannot take the move over (none here can), the window follows the mouse
// itself.
TEST(WindowMoverTest, AMoveTheWindowManagerCannotTakeOverFollowsTheMouse) {
    QWindow window;
    ShowFrameless(window, QRect(100, 100, 200, 40));
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 5));
    new WindowMover(&window, MovePress{QPoint(110, 105), QPoint(100, 100)}, WindowMover::Mover::kWindowManager);
    QTest::mouseMove(&window, QPoint(40, 25));
    EXPECT_EQ(window.position(), QPoint(130, 120));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(40, 25));
    EXPECT_EQ(WindowMover::Of(&window), nullptr);
}

// Only a window that asks is moved or put right: a press on another one leaves it where it is.
TEST_F(QtWindowSystemTest, OnlyTheWindowAskedForMoves) {
    QWindow other;
    ShowFrameless(other, QRect(400, 100, 100, 40));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 5), QPointF(610, 205), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&other, &press);
    QTest::mouseMove(&other, QPoint(40, 25));
    EXPECT_EQ(other.position(), QPoint(400, 100));
    EXPECT_EQ(window.position(), QPoint(100, 100));
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    // These tests rely on the offscreen platform: no window-manager move, a cursor that is set by hand.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
