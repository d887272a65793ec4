// The strip window as designed, and its window handling.
#include <QAccessible>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <utility>

#include "platform/qt_window_system.h"
#include "runtime/colour.h"
#include "runtime/conversions.h"
#include "tests/strip/strip_fixture.h"

namespace orvane {
namespace {

using testing::StripFixture;

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

class StripWindowTest : public StripFixture {};

TEST_F(StripWindowTest, TheWindowAsDesigned) {
    EXPECT_EQ(view()->geometry(), QRect(201, 315, 534, 13));
    EXPECT_TRUE(view()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(view()->windowType(), Qt::Tool);  // no taskbar button
    EXPECT_TRUE(view()->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(view()->windowTitle(), "Orvane");
    EXPECT_EQ(view()->Handle(), nullptr);  // made by start-up, at the saved place
    EXPECT_EQ(Child("Picture1")->geometry(), QRect(0, 0, 537, 21));
    EXPECT_EQ(view()->Picture().Background(), Rgb(0, 0, 128));
}

// Weston's X window manager shows a tool window near the screen's corner whatever its place.
TEST_F(StripWindowTest, AnOrdinaryWindowWhereAToolWindowWouldNotShowAtItsPlace) {
    testing::FakeWindowSystem weston;
    weston.showsToolWindowsWhereAsked = false;
    const std::unique_ptr<Strip> ordinary = MakeStrip(DisplayLocale{"ja_JP"}, &weston);
    EXPECT_EQ(ordinary->Window().windowType(), Qt::Window);
    EXPECT_TRUE(ordinary->Window().windowFlags().testFlag(Qt::FramelessWindowHint));
}

struct LabelCase {
    const char* name;
    QRect box;
    QColor text;
    const char* caption;
    const char* toolTip;
};

TEST_F(StripWindowTest, EveryLabelAsDesigned) {
    const LabelCase cases[] = {
        {"lbl_time",
         {8, 0, 217, 11},
         Qt::white,
         "Orvane version " ORVANE_SHORT_VERSION " Now Loading...",
         "現在時刻/CPU使用率です"},
        {"lbl_time2",
         {10, 0, 217, 11},
         Qt::black,
         "Orvane version " ORVANE_SHORT_VERSION " Now Loading...",
         "現在時刻/CPU使用率です"},
        {"lbl_aki", {240, 0, 241, 11}, Qt::white, "NowLoading...", "月齢/空きメモリです"},
        {"lbl_aki2", {242, 0, 241, 11}, Qt::black, "NowLoading...", "月齢/空きメモリです"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = view()->findChild<StripLabel*>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), Child("Picture1"));
        EXPECT_EQ(label->geometry(), c.box);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.text);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(label->toolTip(), QString::fromUtf8(c.toolTip));
        EXPECT_FALSE(label->autoFillBackground());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(QFontInfo(label->font()).family(), "IPAPGothic");
        EXPECT_EQ(label->font().pixelSize(), 10);
    }
}

// A screen reader reads each panel's current text once, as a label named by the text and described
// by the card under the tool tip: the shadows, which copy the texts, are left out of what it sees, at any point.
TEST_F(StripWindowTest, AScreenReaderReadsEachTextOnce) {
    Show();
    StripFrame frame = strip->Frame();
    frame.clock.text = "17:05:32";
    frame.info.text = "空き:1024MB";
    view()->Draw(frame);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(Child("Picture1"));
    ASSERT_NE(picture, nullptr);
    QStringList names;
    QStringList descriptions;
    for (int i = 0; i < picture->childCount(); ++i) {
        QAccessibleInterface* child = picture->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(picture->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), picture);
        if (child->role() != QAccessible::StaticText) continue;
        names << child->text(QAccessible::Name);
        // The panel's card, under its tool tip.
        descriptions << child->text(QAccessible::Description).section('\n', 0, 1);
    }
    EXPECT_EQ(names, QStringList({"空き:1024MB", "17:05:32"}));
    EXPECT_EQ(descriptions,
              QStringList({"月齢/空きメモリです\n2009/06/17 水曜日", "現在時刻/CPU使用率です\n2009/06/17 水曜日"}));
    for (const char* shadow : {"lbl_time2", "lbl_aki2"}) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(Child(shadow));
        EXPECT_EQ(picture->indexOfChild(reader), -1) << shadow;
        // The two pixels right of the panel's text where only the shadow lies.
        const QWidget* label = Child(shadow);
        const QPoint onlyShadow = label->mapToGlobal(QPoint(label->width() - 1, 5));
        QAccessibleInterface* hit = picture->childAt(onlyShadow.x(), onlyShadow.y());
        EXPECT_TRUE(hit == nullptr || hit->object() != label) << shadow;
    }
}

TEST_F(StripWindowTest, TheButtonsAsDesigned) {
    QWidget* action = Child("cmd_Action");
    QWidget* trans = Child("cmd_Trans");
    EXPECT_EQ(action->geometry(), QRect(526, 2, 6, 11));
    EXPECT_EQ(trans->geometry(), QRect(518, 2, 6, 11));
    EXPECT_EQ(action->parentWidget(), view());  // on the window, over Picture1
    EXPECT_EQ(trans->parentWidget(), Child("Picture1"));
    EXPECT_EQ(static_cast<QPushButton*>(action)->text(), "x");
    EXPECT_EQ(static_cast<QPushButton*>(trans)->text(), "");
    EXPECT_EQ(action->toolTip(), QString::fromUtf8("終了"));
    EXPECT_EQ(trans->toolTip(), QString::fromUtf8("クリックで透明化/透明化終了"));
    for (QWidget* button : {action, trans}) {
        EXPECT_EQ(button->font().family(), QString::fromUtf8("ＭＳ Ｐゴシック"));
        EXPECT_EQ(button->font().pointSizeF(), 8.25);
        EXPECT_EQ(QFontInfo(button->font()).family(), "IPAPGothic");
    }
}

// Qt may keep a place that a late notice of the window manager gave it, where the window is not:
// seen again, the strip tells Qt where it really stands, and a screen reader's hit test finds it.
TEST_F(StripWindowTest, SeenAgainTheStripTellsQtWhereItReallyStands) {
    Load();
    Show();
    windows.realPlace = view()->pos() + QPoint(201, 315);
    emit view()->SeenChanged(true);
    EXPECT_EQ(view()->pos(), *windows.realPlace);
    EXPECT_EQ(view()->mapToGlobal(QPoint(0, 0)), *windows.realPlace);
}

TEST_F(StripWindowTest, ChildrenStackAsDesigned) {
    QStringList order;
    for (QObject* child : Child("Picture1")->children()) order << child->objectName();
    order.removeAll("");  // the layer that draws the bar shadows, between the labels and cmd_Trans
    EXPECT_EQ(order, QStringList({"lbl_aki2", "lbl_aki", "lbl_time2", "lbl_time", "cmd_Trans"}));
    QStringList top;
    for (QObject* child : view()->children()) {
        if (qobject_cast<QWidget*>(child)) top << child->objectName();
    }
    // The announcer, over them all, is never seen: it only speaks to screen readers.
    EXPECT_EQ(top, QStringList({"Picture1", "cmd_Action", "announcer"}));
}

TEST_F(StripWindowTest, LinesAreOnePixelRowsUnderTheLabelsAndTheBarShadowsOverThem) {
    // Give the two rows that hold two lines each different colours, so the covering line shows.
    strip->State().background.red = LooseValue::Number(0);
    strip->State().background.green = LooseValue::Number(0);
    strip->State().background.blue = 0;
    strip->ApplyGradient();                      // the black set: lne_cent4 40, lne_Cent6 20 on row 4
    strip->State().width = StripWidth::kNormal;  // 537 pixels: the lines' right ends show
    strip->Draw();
    StripFrame frame = strip->Frame();
    frame.clock.text = std::string(80, 'W');
    view()->Draw(frame);
    const QImage image = view()->grab().toImage();
    const int x = 230;  // between the clock labels and the info labels
    EXPECT_EQ(Pixel(image, x, 3), QColor(0, 0, 128));
    EXPECT_EQ(Pixel(image, x, 4), QColor(20, 20, 20));     // lne_Cent6 over lne_cent4
    EXPECT_EQ(Pixel(image, x, 5), QColor(60, 60, 60));     // lne_cent2
    EXPECT_EQ(Pixel(image, x, 6), QColor(110, 110, 110));  // lne_cent
    EXPECT_EQ(Pixel(image, x, 7), QColor(60, 60, 60));     // lne_cent3
    EXPECT_EQ(Pixel(image, x, 8), QColor(20, 20, 20));     // lne_Cent7 over lne_cent5
    EXPECT_EQ(Pixel(image, x, 9), QColor(0, 0, 128));
    EXPECT_EQ(Pixel(image, 536, 6), QColor(0, 0, 128));  // the lines end at 8040 twips
    // Bars: lne_time from pixel 8 to 184 on row 11 (before any tick), its shadow on row 12.
    EXPECT_EQ(Pixel(image, 100, 11), QColor(128, 255, 128));
    EXPECT_EQ(Pixel(image, 100, 12), QColor(0, 0, 0));
    EXPECT_EQ(Pixel(image, 5, 12), QColor(0, 0, 128));
    // The long text is cut off at its label's box: nothing of it between 227 and 240.
    for (int column = 228; column < 240; ++column) EXPECT_EQ(Pixel(image, column, 2), QColor(0, 0, 128));
    // The white text lies over the darker gradient row 4.
    bool light = false;
    for (int column = 8; column < 225; ++column) light = light || Pixel(image, column, 4).red() > 160;
    EXPECT_TRUE(light);
}

// Each shadow shows its panel's text as its label does, in black two pixels to the right; with the
// shadows off no black text is left.
TEST_F(StripWindowTest, EachShadowIsItsTextInBlackTwoPixelsToTheRight) {
    Load();
    for (const bool shadows : {true, false}) {
        StripFrame frame = strip->Frame();
        frame.clock.text = "Date 2009/06/17 水曜日 17:05:31";
        frame.info.text = "Free Memory ：123456789 Byte(約117MB)";
        frame.shadows = shadows;
        view()->Draw(frame);
        const QImage image = view()->grab().toImage();
        for (const char* name : {"lbl_time", "lbl_aki"}) {
            const QRect box = Child(name)->geometry();
            int white = 0;
            int black = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (Pixel(image, x, y) == Qt::black) ++black;
                    if (Pixel(image, x, y) != Qt::white) continue;
                    ++white;
                    const QColor right = Pixel(image, x + 2, y);
                    if (shadows) {
                        EXPECT_TRUE(right == Qt::white || right == Qt::black) << name << " " << x << "," << y;
                    }
                }
            }
            EXPECT_GT(white, 100) << name;
            if (shadows) {
                EXPECT_GT(black, 50) << name;
            } else {
                EXPECT_EQ(black, 0) << name;
            }
        }
    }
}

TEST_F(StripWindowTest, ShadowsShowForAnyFlagButZero) {
    const struct {
        std::int16_t flag;
        bool shown;
    } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        strip->State().options.shadows = c.flag;
        strip->Draw();
        EXPECT_EQ(Child("lbl_time2")->isVisibleTo(view()), c.shown);
        EXPECT_EQ(Child("lbl_aki2")->isVisibleTo(view()), c.shown);
        EXPECT_EQ(Line(LineId::kClockBarShadow).visible, c.shown);
        EXPECT_EQ(Line(LineId::kInfoBarShadow).visible, c.shown);
        EXPECT_TRUE(Child("lbl_time")->isVisibleTo(view()));
        EXPECT_TRUE(Line(LineId::kClockBar).visible);
    }
}

TEST_F(StripWindowTest, MiniSizeChangesOnlyTheWidthAndTheButtons) {
    const struct {
        std::int16_t flag;
        int width, transLeft, actionLeft;
    } cases[] = {{1, 240, 226, 233}, {0, 537, 518, 526}, {2, 537, 518, 526}, {1, 240, 226, 233}, {-1, 537, 518, 526}};
    view()->move(50, 60);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        strip->State().width = WidthFor(c.flag);
        strip->Draw();
        EXPECT_EQ(view()->geometry(), QRect(50, 60, c.width, 13));
        EXPECT_EQ(Child("cmd_Trans")->geometry(), QRect(c.transLeft, 2, 6, 11));
        EXPECT_EQ(Child("cmd_Action")->geometry(), QRect(c.actionLeft, 2, 6, 11));
        EXPECT_EQ(Child("Picture1")->width(), 537);
    }
}

// What start-up with a settings file asks of the window system: the alpha when it is a byte other
// than 0. The window is made in its stacking band, top-most for exactly 1.
TEST_F(StripWindowTest, StartUpAsksForTheAlphaAndTheBandOfTheFile) {
    const struct {
        const char* line;
        std::vector<std::string> calls;
        bool onTop;
    } cases[] = {
        {"0,0,128,0,4725,3015,0,255,1,0,1\r\n", {"SetOpacity 255"}, true},  // translucent, yet opaque
        {"0,0,128,0,4725,3015,0,0,1,0,0\r\n", {}, false},
        {"0,0,128,0,4725,3015,0,60,1,0,-1\r\n", {"SetOpacity 60"}, false},
        {"0,0,128,0,4725,3015,0,1,1,0,2\r\n", {"SetOpacity 1"}, false},
        {"0,0,128,0,4725,3015,0,300,1,0,1\r\n", {}, false},  // no byte: opaque, and the band is never reached
        {"0,0,128,0,4725,3015,0,-1,1,0,1\r\n", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        strip = MakeStrip(DisplayLocale{"ja_JP"});
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.line);
        file.close();
        windows.log.clear();
        random.draws.push_back(0.5);
        strip->Load();
        strip->ClockTimer().Stop();
        strip->InfoTimer().Stop();
        EXPECT_EQ(windows.log, c.calls);
        EXPECT_EQ(view()->Handle()->flags().testFlag(Qt::WindowStaysOnTopHint), c.onTop);
    }
    strip->ShutDown();
    EXPECT_FALSE(windows.IsTranslucent(view()->Handle()));
}

struct PressCase {
    const char* where;
    QPoint at;
    bool drags;
};

// A press with any button on the background or one of its lines moves the strip; one on a label, a
// shadow label or a button does not.
TEST_F(StripWindowTest, DragByAnyButtonOnTheBackgroundOnly) {
    Show();
    const PressCase cases[] = {
        {"background", {230, 2}, true},       {"gradient line", {230, 6}, true},
        {"bar shadow line", {100, 12}, true}, {"gradient line right of the buttons", {533, 6}, true},
        {"lbl_time", {50, 2}, false},         {"lbl_time2 alone", {226, 2}, false},
        {"lbl_aki", {300, 8}, false},         {"lbl_aki2 alone", {482, 2}, false},
        {"cmd_Trans", {520, 5}, false},       {"cmd_Action", {528, 5}, false},
    };
    QWindow* window = view()->windowHandle();
    for (const PressCase& c : cases) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(std::string(c.where) + " button " + std::to_string(button));
            windows.log.clear();
            QTest::mousePress(window, button, {}, c.at);
            // Released away from the press, so no button counts it as a click.
            QTest::mouseRelease(window, button, {}, QPoint(230, 2));
            if (c.drags) {
                // The press point on the screen, and the strip's corner under it.
                const QPoint pointer = window->mapToGlobal(c.at);
                const QPoint corner = pointer - c.at;
                EXPECT_EQ(windows.log,
                          (std::vector<std::string>{"BeginMove " + std::to_string(pointer.x()) + "," +
                                                    std::to_string(pointer.y()) + " from " +
                                                    std::to_string(corner.x()) + "," + std::to_string(corner.y())}));
            } else {
                EXPECT_TRUE(windows.log.empty());
            }
        }
    }
    EXPECT_TRUE(view()->isVisible());
}

TEST_F(StripWindowTest, TheStripFollowsTheMouseWhereNoWindowManagerMovesIt) {
    QtWindowSystem realWindows;
    const std::unique_ptr<Strip> real = MakeStrip(DisplayLocale{"ja_JP"}, &realWindows);
    StripWindow& realStrip = real->Window();
    realStrip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&realStrip));
    QWindow* window = realStrip.windowHandle();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        SCOPED_TRACE(button);
        const QPoint start = realStrip.pos();
        QTest::mousePress(window, button, {}, QPoint(230, 2));
        QTest::mouseMove(window, QPoint(260, 10));
        QTest::mouseRelease(window, button, {}, QPoint(230, 2));
        EXPECT_EQ(realStrip.pos(), start + QPoint(30, 8));
    }
}

TEST_F(StripWindowTest, TwentyOneDoubleClicksOnTheBackgroundMakeATurnOfThemes) {
    Show();
    QWindow* window = view()->windowHandle();
    for (int click = 1; click <= 22; ++click) {
        SCOPED_TRACE(click);
        if (click != 11 && click != 21) random.draws = {229.5 / 255, 19.5 / 255, 0.9999};  // 230, 20, 255
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(230, 2));
        EXPECT_TRUE(random.draws.empty());
        if (click == 11) {
            EXPECT_EQ(view()->Picture().Background(), Rgb(0, 0, 0));
            EXPECT_EQ(Line(LineId::kGradientMiddle).colour, Rgb(110, 110, 110));
            EXPECT_EQ(Line(LineId::kGradientUpperInner).colour, Rgb(60, 60, 60));
            EXPECT_EQ(Line(LineId::kGradientLowerOuter).colour, Rgb(40, 40, 40));
            EXPECT_EQ(Line(LineId::kGradientLowerOuterCover).colour, Rgb(20, 20, 20));
        } else if (click == 21) {
            EXPECT_EQ(view()->Picture().Background(), Rgb(128, 128, 255));
            EXPECT_EQ(Line(LineId::kGradientMiddle).colour, Rgb(188, 188, 255));
            EXPECT_EQ(Line(LineId::kGradientLowerInner).colour, Rgb(158, 158, 255));
            EXPECT_EQ(Line(LineId::kGradientUpperOuter).colour, Rgb(138, 138, 255));
            EXPECT_EQ(Line(LineId::kGradientUpperOuterCover).colour, Rgb(128, 128, 255));
        } else {
            EXPECT_EQ(view()->Picture().Background(), Rgb(230, 20, 255));
            EXPECT_EQ(Line(LineId::kGradientMiddle).colour, Rgb(255, 70, 255));
            EXPECT_EQ(Line(LineId::kGradientUpperInner).colour, Rgb(255, 60, 255));
            EXPECT_EQ(Line(LineId::kGradientUpperOuterCover).colour, Rgb(240, 30, 255));
            EXPECT_EQ(Line(LineId::kGradientLowerOuterCover).colour, Rgb(240, 30, 255));
        }
    }
    // The bars and the text colours are no part of a theme.
    EXPECT_EQ(Line(LineId::kClockBar).colour, Rgb(128, 255, 128));
    EXPECT_EQ(Line(LineId::kInfoBar).colour, Rgb(192, 192, 255));
}

TEST_F(StripWindowTest, AFailingGradientLineStopsThereAndTheErrorReachesTheCaller) {
    strip->State().background.red = LooseValue::Text("32720");  // + 50 leaves the Int16 range at the first line
    EXPECT_THROW(strip->ApplyGradient(), ConversionError);
    strip->Draw();
    EXPECT_EQ(Line(LineId::kGradientMiddle).colour, Rgb(192, 192, 192));
    EXPECT_EQ(Line(LineId::kGradientLowerOuterCover).colour, Rgb(0, 0, 255));
}

TEST_F(StripWindowTest, DoubleClicksOnThePanelsSwitchTheirModes) {
    Show();
    QWindow* window = view()->windowHandle();
    strip->State().cpuMode = -1;  // from a settings file
    for (std::int16_t expected : {0, 1, 0}) {
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(50, 2));
        EXPECT_EQ(strip->State().cpuMode, expected);
    }
    strip->State().infoMode = 9;
    QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(300, 2));
    EXPECT_EQ(strip->State().infoMode, 0);
    EXPECT_EQ(strip->InfoTimer().Interval(), 250);
    QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(300, 2));
    EXPECT_EQ(strip->State().infoMode, 1);
    EXPECT_EQ(strip->InfoTimer().Interval(), 1000);
    EXPECT_EQ(windows.CountOf("BeginMove"), 0);
    EXPECT_EQ(view()->Picture().Background(), Rgb(0, 0, 128));  // no theme step either
}

// Only the primary button double-clicks; with the others the second press is one more press, which
// drags on the background and does nothing on a panel.
TEST_F(StripWindowTest, ARightOrMiddleDoubleClickChangesNothing) {
    Show();
    QWindow* window = view()->windowHandle();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        for (const QPoint at : {QPoint(230, 2), QPoint(50, 2), QPoint(300, 2)}) {
            SCOPED_TRACE(std::to_string(button) + " at " + std::to_string(at.x()));
            windows.log.clear();
            QTest::mouseDClick(window, button, {}, at);
            EXPECT_EQ(view()->Picture().Background(), Rgb(0, 0, 128));
            EXPECT_EQ(strip->State().infoMode, 0);
            EXPECT_EQ(strip->State().cpuMode, 0);
            EXPECT_EQ(windows.CountOf("BeginMove"), at.x() == 230 ? 2 : 0);
        }
    }
}

TEST_F(StripWindowTest, TheStripAsksForEveryWorkspaceWhenShown) {
    Show();
    EXPECT_EQ(windows.CountOf("SetOnAllWorkspaces"), 1);
}

// A place saved on a screen that is not there (or is smaller) is brought back whole onto the screen.
TEST_F(StripWindowTest, StartUpBringsAPlaceOutOfReachOntoTheScreen) {
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0,0,128,0,4725,200000,0,0,1,0,0\r\n");
    file.close();
    Load();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(view()->geometry(), QRect(screen.right() + 1 - 537, 315, 537, 13));
    strip->ShutDown();  // and the place it was brought to is the one saved
    QFile saved(SettingsFile());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().split(',').at(5).toDouble(), (screen.right() + 1 - 537) * 15.0);
}

}  // namespace
}  // namespace orvane
