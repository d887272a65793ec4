/*
 * Drives a real SettingsDialog through its widgets, found by object name, and checks the options,
 * messages and window state that result. The fixture owns the options and place handed to the
 * dialog, and its two callbacks record applied mini sizes and messages, so no message box opens to
 * block a test. A test sets options_ and place_ first, then calls Open, and only then uses Text,
 * Button, Box or Press, which all reach into the open dialog. The parameterised cases at PressCase
 * cover what the button does with each kind of input.
 */
#include "settings/settings_dialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::testing {
namespace {

// Expected when the text is not a plain whole number: empty, blank, signed, or with letters, a
// point or an exponent.
const DialogMessage kOddInput{QStringLiteral("お願いですから空白とか変なもん入れないで下さい。"),
                              QStringLiteral("(*\u00B4・ω・\u0060)ノ"), QMessageBox::Critical};
// Expected for 256 and up. Like the odd-input message, it leaves all the options as they were.
const DialogMessage kAbove255{QStringLiteral("255までっつってんだろがごりゃあ"), QStringLiteral("Orvane"),
                              QMessageBox::Critical};
// Expected for 1 and 59. Here only the alpha is held back; the three check boxes are stored all
// the same.
const DialogMessage kBelow60{QStringLiteral("数値を60以下にすると見えなくなって大変なことになるのでやっちゃだめ。"),
                             QStringLiteral("('A\u0060)\uFF89"), QMessageBox::Critical};

class SettingsDialogTest : public ::testing::Test {
protected:
    StripOptions options_{0, 0, 0, 0};  // the options off
    QPoint place_;                      // the strip's, in pixels
    std::string log_;                   // the mini sizes the strip was told to take at once
    std::vector<DialogMessage> messages_;
    // Declared last so that it is destroyed first, while the members its callbacks write to still
    // exist.
    std::unique_ptr<SettingsDialog> dialog_;

    // Loads the dialog from the current options and shows it, as the strip's settings button does.
    SettingsDialog& Open() {
        // A second Open replaces the dialog, so widget pointers taken from the earlier one no
        // longer hold. The mini size callback reads options_ when it is called, so the log shows
        // what had been stored by then.
        dialog_ = std::make_unique<SettingsDialog>(
            options_, place_,
            [this] { log_ += (log_.empty() ? "mini=" : " mini=") + std::to_string(options_.miniSize); }, nullptr,
            [this](QWidget*, const DialogMessage& m) { messages_.push_back(m); });
        dialog_->show();
        dialog_->activateWindow();
        // Focus and key tests need an active window. This is EXPECT because ASSERT cannot be used
        // in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        return *dialog_;
    }
    template <typename Widget>
    Widget* Child(const char* name) const {
        auto* widget = dialog_->findChild<Widget*>(QString::fromLatin1(name));
        // A missing widget fails the test but still returns null, so a caller that goes on to use
        // it must check first.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Text() const { return Child<QLineEdit>("txtToumei"); }
    QPushButton* Button() const { return Child<QPushButton>("cmdAction"); }
    QCheckBox* Box(const char* name) const { return Child<QCheckBox>(name); }
    // Keep the input to three characters: the text box's length limit cuts text set from code as
    // well as typed text.
    void Press(const QString& input) {
        Text()->setText(input);
        QTest::mouseClick(Button(), Qt::LeftButton);
    }
};

TEST_F(SettingsDialogTest, ControlsStandAtTheirPlacesWithTheirCaptions) {
    Open();
    struct Control {
        const char* name;
        QRect pixels;
        QString caption;
    };
    const Control controls[] = {
        {"Shape1", {6, 2, 195, 35}, {}},
        {"Label1", {8, 4, 193, 15}, QStringLiteral("透明化設定：0～255")},
        {"Label2", {8, 20, 193, 15}, QStringLiteral("0：透明化取消\u30001（薄）～255（濃）")},
        {"txtToumei", {10, 44, 61, 19}, {}},
        {"cmdAction", {138, 44, 61, 19}, QStringLiteral("設定")},
        {"chk_Shadow", {10, 72, 89, 20}, QStringLiteral("影を付ける")},
        {"chkHarf", {106, 72, 95, 19}, QStringLiteral("ミニサイズ")},
        {"chk_DispTop", {10, 96, 191, 20}, QStringLiteral("常に手前に表示する")},
    };
    for (const Control& c : controls) {
        QWidget* widget = Child<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.pixels) << c.name;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), c.caption) << c.name;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // QAbstractButton covers both the push button and the check boxes. Shape1 and the text
            // box match neither cast, so their empty captions are not compared.
            EXPECT_EQ(button->text(), c.caption) << c.name;
        }
    }
    EXPECT_EQ(dialog_->objectName(), QStringLiteral("frm_Custom"));
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("カスタム設定"));
    EXPECT_EQ(dialog_->size(), QSize(206, 120));
    // Equal limits mean the user cannot resize the dialog.
    EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize());
    const Qt::WindowFlags flags = dialog_->windowFlags();
    EXPECT_FALSE(flags &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(SettingsDialogTest, LabelsAndTextBoxUseTheGothicFontAt9_75Points) {
    Open();
    for (const char* name : {"Label1", "Label2", "txtToumei"}) {
        const QFont font = Child<QWidget>(name)->font();
        EXPECT_EQ(font.families(), QStringList({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")}))
            << name;
        EXPECT_EQ(font.pointSizeF(), 9.75) << name;
    }
    // font() gives the families asked for, QFontInfo the one really used, so this fails on a
    // machine that has neither font.
    const QString shown = QFontInfo(Child<QWidget>("Label1")->font()).family();
    EXPECT_TRUE(shown == QStringLiteral("ＭＳ Ｐゴシック") || shown == QStringLiteral("IPAPGothic"))
        << shown.toStdString();
}

TEST_F(SettingsDialogTest, StandsRightOfAndAboveTheStrip) {
    place_ = {201, 315};
    EXPECT_EQ(Open().pos(), QPoint(334, 252));  // (3015 + 2000) / 15, 4725 x 0.8 / 15 in twips
    // Off the screen's top left the result is rounded, not cut: (-3000 + 2000) / 15 is -66.7 and
    // gives -67, while -150 x 0.8 / 15 is exactly -8.
    place_ = {-200, -10};
    EXPECT_EQ(Open().pos(), QPoint(-67, -8));
}

TEST_F(SettingsDialogTest, OpensWithTheFocusOnTheTextBoxAndTabsInItsOrder) {
    Open();
    std::vector<std::string> order;
    // Five steps for five controls: each name is noted before Tab moves on, so the last Tab must
    // wrap round to the text box.
    for (int i = 0; i < 5; ++i) {
        order.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"txtToumei", "chk_Shadow", "chkHarf", "cmdAction", "chk_DispTop"}));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtToumei"));
}

TEST_F(SettingsDialogTest, TheTextBoxTakesThreeCharacters) {
    Open();
    // The box opens holding "0", which would use up one of the three places.
    Text()->clear();
    QTest::keyClicks(Text(), QStringLiteral("12345"));
    EXPECT_EQ(Text()->text(), QStringLiteral("123"));
}

// Check boxes show the values as the strip reads them: shadows on for any value but 0, mini size
// and top-most only for 1; 2 shows grayed.
TEST_F(SettingsDialogTest, LoadFillsTheControlsFromTheValues) {
    struct Case {
        std::int16_t alpha, shadow, mini, topMost;
        const char* text;
        Qt::CheckState shadowBox, miniBox, topMostBox;
    };
    const Case cases[] = {
        {180, 1, 0, 0, "180", Qt::Checked, Qt::Unchecked, Qt::Unchecked},
        {0, 0, 1, 1, "0", Qt::Unchecked, Qt::Checked, Qt::Checked},
        {255, 2, 2, 2, "255", Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::PartiallyChecked},
        {60, -1, 3, -1, "60", Qt::Checked, Qt::Unchecked, Qt::Unchecked},
    };
    for (const Case& c : cases) {
        // Set before Open, because the controls are filled from the options when the dialog is
        // made.
        options_ = {c.alpha, c.shadow, c.mini, c.topMost};
        Open();
        EXPECT_EQ(Text()->text().toStdString(), c.text);
        EXPECT_EQ(Box("chk_Shadow")->checkState(), c.shadowBox) << c.shadow;
        EXPECT_EQ(Box("chkHarf")->checkState(), c.miniBox) << c.mini;
        EXPECT_EQ(Box("chk_DispTop")->checkState(), c.topMostBox) << c.topMost;
    }
}

struct PressCase {
    const char* input;
    const DialogMessage* message;  // nullptr: accepted, dialog closed
    std::int16_t alpha;            // the alpha afterwards (180 before)
    bool optionsTaken;             // shadows, mini size and top-most stored (and mini size applied)
};

// GoogleTest finds this by argument lookup and names a failing case by its input instead of its
// raw bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class SettingsDialogPress : public SettingsDialogTest, public ::testing::WithParamInterface<PressCase> {};

// All three boxes ticked, an alpha of 180 and the options off before the press.
TEST_P(SettingsDialogPress, ValidatesTheTransparencyValue) {
    const PressCase& c = GetParam();
    // No input in the table is 180, so an alpha of 180 afterwards means nothing was stored.
    options_.alpha = 180;
    Open();
    for (const char* name : {"chk_Shadow", "chkHarf", "chk_DispTop"}) Box(name)->setCheckState(Qt::Checked);
    Press(QString::fromUtf8(c.input));

    if (c.message) {
        // ASSERT, since the lines below read the first message.
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, c.message->text);
        EXPECT_EQ(messages_[0].title, c.message->title);
        EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(dialog_->isVisible());
        // A refused input stays in the box for the user to correct.
        EXPECT_EQ(Text()->text(), QString::fromUtf8(c.input));
    } else {
        EXPECT_TRUE(messages_.empty());
        EXPECT_FALSE(dialog_->isVisible());
        EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    }
    EXPECT_EQ(options_.alpha, c.alpha);
    const std::int16_t option = c.optionsTaken ? 1 : 0;
    EXPECT_EQ(options_.shadows, option);
    EXPECT_EQ(options_.miniSize, option);
    EXPECT_EQ(options_.topMost, option);
    // The exact text also shows that the mini size was applied once, not repeatedly.
    EXPECT_EQ(log_, c.optionsTaken ? "mini=1" : "");
}

// The limits are tried from both sides: 59 and 60, 255 and 256. 0 is accepted although it is below
// 60, and a leading space does no harm.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SettingsDialogPress,
    ::testing::Values(PressCase{"255", nullptr, 255, true}, PressCase{"60", nullptr, 60, true},
                      PressCase{"0", nullptr, 0, true}, PressCase{" 60", nullptr, 60, true},
                      PressCase{"59", &kBelow60, 180, true}, PressCase{"1", &kBelow60, 180, true},
                      PressCase{"256", &kAbove255, 180, false}, PressCase{"999", &kAbove255, 180, false},
                      PressCase{"", &kOddInput, 180, false}, PressCase{" ", &kOddInput, 180, false},
                      PressCase{"abc", &kOddInput, 180, false}, PressCase{"-5", &kOddInput, 180, false},
                      PressCase{".9", &kOddInput, 180, false}, PressCase{"0.9", &kOddInput, 180, false},
                      PressCase{"1e2", &kOddInput, 180, false}, PressCase{"+5", &kOddInput, 180, false}));

// Boxes loaded as 2 and left untouched are stored as 1 or 0: shadows and top-most count as on,
// mini size as off. The strip is told the mini size even when it is off.
TEST_F(SettingsDialogTest, GrayedBoxesCountAsTheStripReadsThem) {
    options_ = {200, 2, 2, 2};
    Open();
    Press(QStringLiteral("200"));
    EXPECT_EQ(options_.shadows, 1);
    EXPECT_EQ(options_.miniSize, 0);
    EXPECT_EQ(options_.topMost, 1);
    EXPECT_EQ(log_, "mini=0");
}

TEST_F(SettingsDialogTest, AClickNeverGraysABox) {
    options_.shadows = 2;
    Open();
    QCheckBox* box = Box("chk_Shadow");
    std::vector<Qt::CheckState> states;
    // Three clicks are needed: in Qt's own three-state cycle the third would bring the grayed
    // state back.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(box, Qt::LeftButton);
        states.push_back(box->checkState());
    }
    EXPECT_EQ(states, (std::vector<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked}));
}

// Enter in the text box only moves the focus; the button, once focused, is pressed by Enter. Enter
// anywhere else presses nothing: the dialog has no default button.
TEST_F(SettingsDialogTest, EnterInTheTextBoxMovesTheFocusWithoutPressing) {
    Open();
    // Text that would raise a message if the button were pressed, so an empty messages_ proves
    // that Enter did not press it.
    Text()->setText(QStringLiteral("abc"));
    QTest::keyClick(Text(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Button());
    EXPECT_TRUE(messages_.empty());

    QTest::keyClick(Button(), Qt::Key_Return);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, kOddInput.text);

    Box("chk_Shadow")->setFocus();
    QTest::keyClick(Box("chk_Shadow"), Qt::Key_Enter);
    // Still the one message from the button, so Enter on the check box pressed nothing.
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(dialog_->isVisible());
}

}  // namespace
}  // namespace orvane::testing
