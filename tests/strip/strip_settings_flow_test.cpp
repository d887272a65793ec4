// The settings button's flow with the real dialog: the strip leaves the top-most band, the dialog
// stands beside it, and however the dialog closes the strip then shows the alpha, the shadows and the
// band the options hold.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "tests/strip/strip_fixture.h"

namespace orvane {
namespace {

using testing::StripFixture;

const QString kBelow60 = QStringLiteral("数値を60以下にすると見えなくなって大変なことになるのでやっちゃだめ。");

class SettingsFlowTest : public StripFixture {
protected:
    // Clicks cmd_Trans and runs `whileUp` on the dialog once it is up.
    void RunSettings(const std::function<void(QDialog& dialog)>& whileUp) {
        Load();
        Show();
        windows.log.clear();  // the show's own calls
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (dialog != nullptr) whileUp(*dialog);
        });
        QTest::mouseClick(view()->windowHandle(), Qt::LeftButton, {}, QPoint(520, 6));  // cmd_Trans
        EXPECT_TRUE(seen);
    }

    static void Type(QDialog& dialog, const char* alpha, bool miniSize) {
        if (miniSize) dialog.findChild<QCheckBox*>("chkHarf")->setCheckState(Qt::Checked);
        dialog.findChild<QLineEdit*>("txtToumei")->setText(QString::fromUtf8(alpha));
    }
};

TEST_F(SettingsFlowTest, TheDialogStandsBesideTheStripWhichLeavesTheTopMostBand) {
    strip->State().options.topMost = 1;
    QPoint dialogAt;
    std::vector<std::string> callsWhileUp;
    RunSettings([&](QDialog& dialog) {
        dialogAt = dialog.pos();
        callsWhileUp = windows.log;
        dialog.close();
    });
    EXPECT_EQ(dialogAt, QPoint(334, 252));  // (3015 + 2000) / 15, 4725 x 0.8 / 15 in twips
    EXPECT_EQ(callsWhileUp, (std::vector<std::string>{"SetStaysOnTop 0"}));
    EXPECT_EQ(windows.log, (std::vector<std::string>{"SetStaysOnTop 0", "ClearOpacity", "SetStaysOnTop 1"}));
}

// Whatever alpha the options hold after the dialog (an untouched one can come from a hand-edited
// file), the flow never fails: 0 and values no window can take leave the strip opaque.
TEST_F(SettingsFlowTest, TheAlphaAfterTheDialog) {
    const struct {
        std::int16_t alpha;
        const char* call;
    } cases[] = {{0, "ClearOpacity"},
                 {60, "SetOpacity 60"},
                 {255, "SetOpacity 255"},
                 {300, "ClearOpacity"},
                 {-5, "ClearOpacity"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        strip = MakeStrip(DisplayLocale{"ja_JP"});
        strip->State().options.alpha = c.alpha;
        RunSettings([](QDialog& dialog) { dialog.close(); });
        EXPECT_EQ(windows.log, (std::vector<std::string>{"SetStaysOnTop 0", c.call, "SetStaysOnTop 0"}));
    }
}

// "30" with mini size ticked is refused with the message, and the strip is already in mini size; the
// close box then still shows alpha, shadows and the ticked top-most.
TEST_F(SettingsFlowTest, ClosingWithTheCloseBoxAfterARefusalKeepsWhatTheButtonTookOver) {
    strip->State().options = {0, 0, 0, 1};
    int widthWhileUp = 0;
    RunSettings([&](QDialog& dialog) {
        Type(dialog, "30", true);
        dialog.findChild<QCheckBox*>("chk_Shadow")->setCheckState(Qt::Checked);
        dialog.findChild<QPushButton*>("cmdAction")->click();
        widthWhileUp = view()->width();
        dialog.close();
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kBelow60);
    EXPECT_EQ(widthWhileUp, 240);
    EXPECT_EQ(windows.log, (std::vector<std::string>{"SetStaysOnTop 0", "ClearOpacity", "SetStaysOnTop 1"}));
    EXPECT_TRUE(Child("lbl_time2")->isVisibleTo(view()));
    EXPECT_EQ(strip->State().options.miniSize, 1);
    EXPECT_EQ(strip->State().options.alpha, 0);
}

// Counts the close events a widget gets.
class CloseCounter : public QObject {
public:
    int closes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++closes;
        return false;
    }
};

// Esc ends the dialog exactly as its close box does: through a close event, nothing taken from the
// controls (an unpressed "30" and a ticked mini size), and the strip showing the options it had.
TEST_F(SettingsFlowTest, EscClosesTheDialogAsItsCloseBoxDoes) {
    const struct {
        const char* name;
        void (*close)(QDialog& dialog);
    } ways[] = {
        {"close box",
         [](QDialog& dialog) {
             // What the window manager's close box sends.
             QCloseEvent event;
             QApplication::sendEvent(dialog.windowHandle(), &event);
         }},
        {"Esc", [](QDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        strip = MakeStrip(DisplayLocale{"ja_JP"});
        strip->State().options = {180, 1, 0, 1};
        CloseCounter counter;
        RunSettings([&](QDialog& dialog) {
            dialog.installEventFilter(&counter);
            Type(dialog, "30", true);
            way.close(dialog);
        });
        EXPECT_EQ(counter.closes, 1);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(windows.log, (std::vector<std::string>{"SetStaysOnTop 0", "SetOpacity 180", "SetStaysOnTop 1"}));
        EXPECT_EQ(strip->State().options.alpha, 180);
        EXPECT_EQ(strip->State().options.miniSize, 0);
        EXPECT_EQ(view()->width(), 534);  // no size taken: still as designed
    }
}

}  // namespace
}  // namespace orvane
