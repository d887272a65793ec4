// Start-up with its recovery point, and shut-down.
#include <QFile>
#include <QTimer>
#include <string>
#include <vector>

#include "runtime/colour.h"
#include "strip/kaomoji.h"
#include "tests/strip/strip_fixture.h"

namespace orvane {
namespace {

using testing::StripFixture;

class LifecycleTest : public StripFixture {
protected:
    void WriteSettings(const char* line) {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line);
    }

    QByteArray SettingsWritten() {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    void ExpectDesignGradient() {
        EXPECT_EQ(Line(LineId::kGradientMiddle).colour, Rgb(192, 192, 192));
        EXPECT_EQ(Line(LineId::kGradientUpperInner).colour, Rgb(128, 128, 255));
        EXPECT_EQ(Line(LineId::kGradientUpperOuterCover).colour, Rgb(0, 0, 255));
    }
};

TEST_F(LifecycleTest, AFirstRunKeepsTheDesignAndStillFillsTheFaces) {
    random.draws = {0.01};  // a first pick of 0 counts as 1
    strip->Load();
    EXPECT_TRUE(strip->ClockTimer().IsActive());
    EXPECT_TRUE(strip->InfoTimer().IsActive());
    strip->ClockTimer().Stop();
    strip->InfoTimer().Stop();
    EXPECT_EQ(view()->geometry(), QRect(201, 315, 534, 13));  // the design width until a size is read
    EXPECT_EQ(view()->Picture().Background(), Rgb(0, 0, 128));
    ExpectDesignGradient();
    EXPECT_TRUE(windows.log.empty());
    EXPECT_EQ(strip->State().options.shadows, 1);
    EXPECT_EQ(strip->State().options.topMost, 0);
    EXPECT_TRUE(Child("lbl_time2")->isVisibleTo(view()));
    EXPECT_EQ(FaceText(11), "Σ(´ﾛ｀ノ)ノ");
    EXPECT_EQ(strip->State().faceIndex, 1);
    EXPECT_TRUE(cpu.Started());  // the counter is open
}

TEST_F(LifecycleTest, ASettingsFileAppliedWholeDerivesTheGradient) {
    WriteSettings("37,200,91,3,1500,3000,1,200,1,0,1\r\n");
    Load();
    EXPECT_EQ(view()->geometry(), QRect(200, 100, 537, 13));  // the normal size is 8055 twips
    EXPECT_EQ(view()->Picture().Background(), Rgb(37, 200, 91));
    EXPECT_EQ(Line(LineId::kGradientMiddle).colour, Rgb(87, 250, 141));
    EXPECT_EQ(Line(LineId::kGradientLowerOuterCover).colour, Rgb(47, 210, 101));
    EXPECT_EQ(strip->State().infoMode, 3);
    EXPECT_EQ(strip->State().cpuMode, 1);
    EXPECT_EQ(windows.opacity[view()->Handle()], 200);
    EXPECT_EQ(strip->State().options.alpha, 200);
    EXPECT_EQ(strip->State().options.topMost, 1);
}

TEST_F(LifecycleTest, AFailureInTheFileKeepsWhatWasAppliedAndSkipsTheGradient) {
    WriteSettings("37,200,91,3,1500,3000,x,200,1,0,1\r\n");
    Load(0.5);
    EXPECT_EQ(view()->Picture().Background(), Rgb(37, 200, 91));
    EXPECT_EQ(strip->State().infoMode, 3);
    EXPECT_EQ(view()->geometry(), QRect(200, 100, 534, 13));
    ExpectDesignGradient();
    EXPECT_EQ(strip->State().options.alpha, 0);
    EXPECT_EQ(strip->State().faceIndex, 15);  // the recovery point still picks the first face
    EXPECT_EQ(FaceText(30), "Σ(´ﾛ｀ノ)ノ");
}

TEST_F(LifecycleTest, AColourThatBreaksTheGradientIsCaughtAtTheRecoveryPoint) {
    WriteSettings("32720,0,0,0,4725,3015,0,0,1,0,0\r\n");
    Load();
    EXPECT_EQ(view()->Picture().Background(), Rgb(255, 0, 0));
    ExpectDesignGradient();
    EXPECT_EQ(FaceText(1), "ヽ(´ー｀)ノ");
}

// Records whether the settings file exists at the moment the strip becomes opaque.
class OrderedWindows : public testing::FakeWindowSystem {
public:
    QString file;
    bool fileExistedAtClear = true;
    bool ClearOpacity(QWindow* window) override {
        fileExistedAtClear = QFile::exists(file);
        return FakeWindowSystem::ClearOpacity(window);
    }
};

TEST_F(LifecycleTest, ShutDownMakesTheStripOpaqueThenSavesClosesTheCounterAndTheWindow) {
    OrderedWindows ordered;
    ordered.file = SettingsFile();
    strip = MakeStrip(DisplayLocale{"ja_JP"}, &ordered);
    // The timers stop at once, so no tick draws while the window comes up.
    Load();
    strip->State().options.alpha = 180;
    strip->ApplyTranslucency();
    Show();
    ASSERT_TRUE(cpu.Started());

    QTest::mouseClick(view()->windowHandle(), Qt::LeftButton, {}, QPoint(528, 6));  // cmd_Action

    EXPECT_FALSE(ordered.fileExistedAtClear);
    EXPECT_FALSE(ordered.IsTranslucent(view()->Handle()));
    EXPECT_EQ(ordered.log.back(), "ClearOpacity");
    EXPECT_EQ(SettingsWritten(), "0,0,128,0,4725,3015,0,180,1,0,0\r\n");  // the alpha is saved all the same
    EXPECT_FALSE(cpu.Started());                                          // the counter is closed
    EXPECT_FALSE(view()->isVisible());
    EXPECT_FALSE(strip->ClockTimer().IsActive());
}

// A close from outside (Alt+F4, the window manager) is the x button's shut-down, and it runs once:
// what comes after it, another close or an ending signal, saves nothing more. Until then the state
// to save follows the window, without asking the window system.
TEST_F(LifecycleTest, ACloseFromOutsideShutsDownOnce) {
    Load();
    Show();
    view()->move(300, 200);
    ASSERT_TRUE(QTest::qWaitFor([this] { return strip->UnsavedState()->place.left == 300; }));
    EXPECT_EQ(strip->UnsavedState()->place.top, 200);
    windows.log.clear();

    view()->close();
    EXPECT_EQ(SettingsWritten(), "0,0,128,0,3000,4500,0,0,1,0,0\r\n");
    EXPECT_EQ(windows.log, std::vector<std::string>{"ClearOpacity"});
    EXPECT_FALSE(cpu.Started());
    EXPECT_FALSE(strip->UnsavedState());

    ASSERT_TRUE(QFile::remove(SettingsFile()));
    view()->close();
    strip->ShutDown();
    EXPECT_FALSE(QFile::exists(SettingsFile()));
    EXPECT_EQ(windows.log, std::vector<std::string>{"ClearOpacity"});
}

TEST_F(LifecycleTest, ShutDownEndsTheStripEvenWhenTheFileCannotBeWritten) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("c_style.ini"));  // a folder where the file should be
    Load();
    Show();
    strip->ShutDown();
    EXPECT_FALSE(view()->isVisible());
}

// While the modal dialog is up, the strip is out of the top-most band and both panels keep ticking;
// once it is closed, the flow puts back what the settings say.
TEST_F(LifecycleTest, TheSettingsButtonRunsTheSettingsFlow) {
    Load();
    Show();
    windows.log.clear();  // the show's own calls
    strip->ClockTimer().Start();
    strip->InfoTimer().Start();
    random.afterScript = 0.5;  // for the faces the ticks draw while the test runs, however many
    strip->State().options.topMost = 1;
    struct WhileUp {
        bool seen = false;
        QString modal;
        std::vector<std::string> calls;
        bool timeTicking = false, memoTicking = false;
    } up;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        up.seen = true;
        up.modal = dialog != nullptr ? dialog->objectName() : QString();
        up.calls = windows.log;
        up.timeTicking = strip->ClockTimer().IsActive();
        up.memoTicking = strip->InfoTimer().IsActive();
        if (dialog != nullptr) dialog->close();  // its close box
    });
    QTest::mouseClick(view()->windowHandle(), Qt::LeftButton, {}, QPoint(520, 6));  // cmd_Trans

    ASSERT_TRUE(up.seen);
    EXPECT_EQ(up.modal, "frm_Custom");
    EXPECT_EQ(up.calls, (std::vector<std::string>{"SetStaysOnTop 0"}));
    EXPECT_TRUE(up.timeTicking);
    EXPECT_TRUE(up.memoTicking);
    // An alpha of 0: opaque.
    EXPECT_EQ(windows.log, (std::vector<std::string>{"SetStaysOnTop 0", "ClearOpacity", "SetStaysOnTop 1"}));
    EXPECT_TRUE(view()->isVisible());
    EXPECT_TRUE(strip->ClockTimer().IsActive());
    strip->ClockTimer().Stop();
    strip->InfoTimer().Stop();
}

}  // namespace
}  // namespace orvane
