#include "platform/window_calls.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "tests/platform/fake_window_calls.h"

namespace orvane {
namespace {

using testing::FakeWindowCalls;

constexpr LONG WS_EX_TOPMOST = 0x8;
const HWND kWindow = reinterpret_cast<HWND>(0x1000);

struct AlphaCase {
    const char* name;
    bool clear;             // ClearWindowAlpha, else SetWindowAlpha with alpha 200
    LONG styleBefore;
    int attributeFailures;  // besides the failures of an unlayered window
    LONG styleWritten;
    int attributeCalls;
    bool result;
};

class LayerWindowTest : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(LayerWindowTest, WritesTheStyleAndRetriesTheAttributeOnce) {
    const AlphaCase& c = GetParam();
    FakeWindowCalls calls;
    calls.styles[kWindow] = c.styleBefore;
    calls.attributeFailures = c.attributeFailures;

    const bool result = c.clear ? ClearWindowAlpha(calls, kWindow) : SetWindowAlpha(calls, kWindow, 200);

    EXPECT_EQ(calls.styles[kWindow], c.styleWritten);
    EXPECT_EQ(calls.CountOf("SetWindowLongA -20 "), 1);
    EXPECT_EQ(calls.CountOf("SetLayeredWindowAttributes 0 " + std::to_string(c.clear ? 255 : 200) + " 2"),
              c.attributeCalls);
    EXPECT_EQ(calls.CountOf("SetLayeredWindowAttributes"), c.attributeCalls);
    EXPECT_EQ(result, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    StyleWord, LayerWindowTest,
    ::testing::Values(
        // Never layered: both attribute attempts fail, the style goes back as it was, and the write
        // reports the previous word 0, as Windows does.
        AlphaCase{"ClearNeverLayered", true, 0, 0, 0, 2, false},
        AlphaCase{"ClearNeverLayeredKeepsOtherBits", true, WS_EX_TOPMOST, 0, WS_EX_TOPMOST, 2, true},
        AlphaCase{"ClearOnlyLayered", true, WS_EX_LAYERED, 0, 0, 1, true},
        AlphaCase{"ClearLayeredKeepsOtherBits", true, WS_EX_LAYERED | WS_EX_TOPMOST, 0, WS_EX_TOPMOST, 1, true},
        AlphaCase{"ClearRetriesOnce", true, WS_EX_LAYERED, 1, 0, 2, true},
        AlphaCase{"ClearNeverThreeAttempts", true, WS_EX_LAYERED, 5, 0, 2, true},
        AlphaCase{"SetLayersAPlainWindow", false, 0, 0, WS_EX_LAYERED, 1, true},
        AlphaCase{"SetKeepsOtherBits", false, WS_EX_TOPMOST, 0, WS_EX_LAYERED | WS_EX_TOPMOST, 1, true},
        AlphaCase{"SetOnALayeredWindow", false, WS_EX_LAYERED, 0, WS_EX_LAYERED, 1, true},
        AlphaCase{"SetRetriesOnce", false, 0, 1, WS_EX_LAYERED, 2, true},
        AlphaCase{"SetGivesUpAfterTwo", false, 0, 5, WS_EX_LAYERED, 2, false}),
    [](const ::testing::TestParamInfo<AlphaCase>& info) { return std::string(info.param.name); });

TEST(LayerWindowTest, ClearMakesTheWindowOpaqueBeforeTheStyleChanges) {
    FakeWindowCalls calls;
    calls.styles[kWindow] = WS_EX_LAYERED;
    ClearWindowAlpha(calls, kWindow);
    ASSERT_EQ(calls.log.size(), 3u);
    EXPECT_EQ(calls.log[0], "SetLayeredWindowAttributes 0 255 2");
    EXPECT_EQ(calls.log[1], "GetWindowLongA -20");
    EXPECT_EQ(calls.log[2], "SetWindowLongA -20 0");
}

// A window that asks the calls to move it on every press, as the strip does.
class DragWindow final : public QWindow {
public:
    explicit DragWindow(WindowCalls& calls) : calls_(calls) {}

protected:
    void mousePressEvent(QMouseEvent*) override {
        calls_.ReleaseCapture();
        calls_.SendMessageA(this, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    }

private:
    WindowCalls& calls_;
};

class QtWindowCallsTest : public ::testing::Test {
protected:
    QtWindowCallsTest() : window(calls) {
        window.setFlags(Qt::Tool | Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 200, 40);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QtWindowCalls calls;
    DragWindow window;
};

TEST_F(QtWindowCallsTest, TheStyleWordIsKeptPerWindow) {
    QWindow other;
    EXPECT_EQ(calls.GetWindowLongA(&window, GWL_EXSTYLE), 0);
    EXPECT_EQ(calls.SetWindowLongA(&window, GWL_EXSTYLE, WS_EX_LAYERED | WS_EX_TOPMOST), 0);
    EXPECT_EQ(calls.SetWindowLongA(&window, GWL_EXSTYLE, WS_EX_TOPMOST), WS_EX_LAYERED | WS_EX_TOPMOST);
    EXPECT_EQ(calls.GetWindowLongA(&window, GWL_EXSTYLE), WS_EX_TOPMOST);
    EXPECT_EQ(calls.GetWindowLongA(&other, GWL_EXSTYLE), 0);
    EXPECT_EQ(calls.GetWindowLongA(&window, -16), 0);
    EXPECT_EQ(calls.SetWindowLongA(nullptr, GWL_EXSTYLE, WS_EX_LAYERED), 0);
    EXPECT_EQ(calls.GetWindowLongA(nullptr, GWL_EXSTYLE), 0);
}

TEST_F(QtWindowCallsTest, TheAlphaNeedsALayeredWindow) {
    EXPECT_EQ(calls.SetLayeredWindowAttributes(&window, 0, 128, LWA_ALPHA), 0);
    EXPECT_DOUBLE_EQ(window.opacity(), 1.0);

    calls.SetWindowLongA(&window, GWL_EXSTYLE, WS_EX_LAYERED);
    EXPECT_EQ(calls.SetLayeredWindowAttributes(&window, 0, 0, 1 /*LWA_COLORKEY*/), 0);
    EXPECT_EQ(calls.SetLayeredWindowAttributes(&window, 0, 51, LWA_ALPHA), 1);
    EXPECT_NEAR(window.opacity(), 0.2, 1e-6);

    // Losing the layered style makes the window opaque again.
    calls.SetWindowLongA(&window, GWL_EXSTYLE, 0);
    EXPECT_DOUBLE_EQ(window.opacity(), 1.0);
    EXPECT_EQ(calls.SetLayeredWindowAttributes(nullptr, 0, 51, LWA_ALPHA), 0);
}

TEST_F(QtWindowCallsTest, TopMostTogglesTheBandInPlace) {
    const QRect before = window.geometry();
    EXPECT_EQ(calls.SetWindowPos(&window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE), 1);
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), before);
    EXPECT_TRUE(window.flags().testFlag(Qt::Tool));

    EXPECT_EQ(calls.SetWindowPos(&window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE), 1);
    EXPECT_FALSE(window.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), before);
}

TEST_F(QtWindowCallsTest, SetWindowPosRefusesWhatItDoesNotStandIn) {
    EXPECT_EQ(calls.SetWindowPos(&window, HWND_TOPMOST, 5, 5, 10, 10, 0), 0);
    EXPECT_EQ(calls.SetWindowPos(&window, 0 /*HWND_TOP*/, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE), 0);
    EXPECT_EQ(calls.SetWindowPos(nullptr, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE), 0);
    EXPECT_FALSE(window.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.geometry(), QRect(100, 100, 200, 40));
}

// Qt's offscreen platform, like a bare X server, has no window-manager move: the window follows
// the mouse itself, for every button, and stops at the release.
class MouseFollowTest : public QtWindowCallsTest, public ::testing::WithParamInterface<Qt::MouseButton> {};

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
TEST_F(QtWindowCallsTest, AMoveStartsOnlyOnceTheMouseHasGoneTheDragDistance) {
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    ASSERT_GE(distance, 2);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(&window, QPoint(10 + distance - 1, 5));
    EXPECT_EQ(window.position(), QPoint(100, 100));
    QTest::mouseMove(&window, QPoint(10 + distance, 5));
    EXPECT_EQ(window.position(), QPoint(100 + distance, 100));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(10, 5));
}

TEST_F(QtWindowCallsTest, AClickInPlaceMovesNothingAndTheNextDragStillMoves) {
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(&window, QPoint(60, 30));
    EXPECT_EQ(window.position(), QPoint(100, 100));
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(&window, QPoint(40, 25));
    EXPECT_EQ(window.position(), QPoint(130, 120));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(10, 5));
}

// Qt may think a window framed by a window manager stands elsewhere than it does; a press shows
// where it really is (its global point less its point in the window), and Qt is told.
TEST_F(QtWindowCallsTest, APressPutsRightWhereQtThinksTheWindowStands) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 5), QPointF(310, 205), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    EXPECT_EQ(window.position(), QPoint(300, 200));
}

TEST_F(QtWindowCallsTest, OnlyAPressedCaptionMessageMoves) {
    // Without a pressed button there is nothing to follow.
    EXPECT_EQ(calls.SendMessageA(&window, WM_NCLBUTTONDOWN, HTCAPTION, 0), 0);
    QTest::mouseMove(&window, QPoint(40, 10));
    EXPECT_EQ(window.position(), QPoint(100, 100));
    EXPECT_EQ(calls.SendMessageA(nullptr, WM_NCLBUTTONDOWN, HTCAPTION, 0), 0);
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
