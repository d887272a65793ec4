#include "settings/settings_dialog.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "platform/gothic_font.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "runtime/twips.h"
#include "settings/never_minimised.h"

namespace orvane {
namespace {

const DialogMessage kOddInputMessage{QStringLiteral("お願いですから空白とか変なもん入れないで下さい。"),
                                     QStringLiteral("(*´・ω・`)ノ")};
const DialogMessage kBelow60Message{
    QStringLiteral("数値を60以下にすると見えなくなって大変なことになるのでやっちゃだめ。"), QStringLiteral("('A`)ﾉ")};

// Titled with the application's name, as the program set it at start-up.
DialogMessage Above255Message() {
    return {QStringLiteral("255までっつってんだろがごりゃあ"), QApplication::applicationDisplayName()};
}

// A dialog with a title, a system menu and a close box, and neither minimise nor maximise button.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A box whose grayed state (value 2) only code sets: a click toggles between ticked and not ticked,
// and a grayed box becomes ticked.
class OptionCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

// Qt reports a grayed box as checked, so the value comes from the check state.
std::int16_t CheckValue(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Unchecked: return 0;
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
    }
    return 0;
}

// Values other than 0, 1 and 2 come only from a hand-edited file; they show as the strip reads them.
Qt::CheckState ShownState(std::int16_t value, bool onWhenNonZero) {
    switch (value) {
        case 0: return Qt::Unchecked;
        case 1: return Qt::Checked;
        case 2: return Qt::PartiallyChecked;
        default: return onWhenNonZero ? Qt::Checked : Qt::Unchecked;
    }
}

// Digits alone, blanks around them allowed: a sign, a fraction or an exponent would let through an
// alpha the window cannot take, or one that rounds into the refused 1..59.
bool IsWholeNumberText(std::string_view text) {
    if (!IsNumericText(text)) return false;
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1).find_first_not_of("0123456789") == std::string_view::npos;
}

// Keeps Qt from telling screen readers of changes while it lasts. A screen reader that takes up the
// field's filling only once the dialog has the focus takes the field for one it has announced, and
// never says what it is; while the dialog is made nothing of it shows, so nothing else is lost.
class ScreenReadersAside {
public:
    ScreenReadersAside() : previous_(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}
    ~ScreenReadersAside() { QAccessible::installUpdateHandler(previous_); }
    ScreenReadersAside(const ScreenReadersAside&) = delete;
    ScreenReadersAside& operator=(const ScreenReadersAside&) = delete;

private:
    QAccessible::UpdateHandler previous_;
};

template <typename Widget>
Widget* Place(Widget* widget, const char* name, const QRect& rect) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

}  // namespace

void ShowMessageBox(QWidget* parent, const DialogMessage& message) {
    QMessageBox box(message.icon, message.title, message.text, QMessageBox::Ok, parent, kDialogFlags);
    KeepFromMinimising(&box);
    box.exec();
}

SettingsDialog::SettingsDialog(StripOptions& options, QPoint stripPlace, std::function<void()> miniSizeTaken,
                               QWidget* parent, MessageShower showMessage)
    : QDialog(parent, kDialogFlags),
      options_(options),
      miniSizeTaken_(std::move(miniSizeTaken)),
      showMessage_(std::move(showMessage)) {
    const ScreenReadersAside aside;
    setObjectName(QStringLiteral("frm_Custom"));
    setWindowTitle(QStringLiteral("カスタム設定"));
    setFixedSize(206, 120);
    KeepFromMinimising(this);
    // 2000 twips right of the strip's left edge, at 0.8 of its top.
    move(TwipsToPixels(PixelsToTwips(stripPlace.x()) + 2000.0), TwipsToPixels(PixelsToTwips(stripPlace.y()) * 0.8));

    auto* shape1 = Place(new QFrame(this), "Shape1", QRect(6, 2, 195, 35));
    shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette shapePalette = shape1->palette();
    shapePalette.setColor(QPalette::WindowText, QColor(128, 128, 255));
    shape1->setPalette(shapePalette);

    auto* label1 = Place(new QLabel(QStringLiteral("透明化設定：0～255"), this), "Label1", QRect(8, 4, 193, 15));
    auto* label2 =
        Place(new QLabel(QStringLiteral("0：透明化取消　1（薄）～255（濃）"), this), "Label2", QRect(8, 20, 193, 15));
    alphaText_ = Place(new QLineEdit(this), "txtToumei", QRect(10, 44, 61, 19));
    setButton_ = Place(new QPushButton(QStringLiteral("設定"), this), "cmdAction", QRect(138, 44, 61, 19));
    shadowsBox_ = Place(new OptionCheckBox(QStringLiteral("影を付ける"), this), "chk_Shadow", QRect(10, 72, 89, 20));
    miniSizeBox_ = Place(new OptionCheckBox(QStringLiteral("ミニサイズ"), this), "chkHarf", QRect(106, 72, 95, 19));
    topMostBox_ =
        Place(new OptionCheckBox(QStringLiteral("常に手前に表示する"), this), "chk_DispTop", QRect(10, 96, 191, 20));

    for (QWidget* widget : std::initializer_list<QWidget*>{label1, label2, alphaText_})
        widget->setFont(GothicFont(9.75));
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    alphaText_->setMaxLength(3);
    // A screen reader names the field by its first instruction and describes it by the second.
    label1->setBuddy(alphaText_);
    alphaText_->setAccessibleDescription(label2->text());
    // No default button: Enter presses 設定 only while it has the focus (keyPressEvent).
    setButton_->setAutoDefault(false);

    setTabOrder(alphaText_, shadowsBox_);
    setTabOrder(shadowsBox_, miniSizeBox_);
    setTabOrder(miniSizeBox_, setButton_);
    setTabOrder(setButton_, label1);
    setTabOrder(label1, label2);
    setTabOrder(label2, topMostBox_);

    alphaText_->setText(QString::fromStdString(NumText(options_.alpha)));
    shadowsBox_->setCheckState(ShownState(options_.shadows, true));
    miniSizeBox_->setCheckState(ShownState(options_.miniSize, false));
    topMostBox_->setCheckState(ShownState(options_.topMost, false));
    alphaText_->setFocus();

    connect(setButton_, &QPushButton::clicked, this, [this] { TakeInput(); });
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (focusWidget() == alphaText_) {
            setButton_->setFocus(Qt::OtherFocusReason);
        } else if (focusWidget() == setButton_) {
            setButton_->click();
        }
        return;
    }
    // Esc closes the dialog as its close box does, through the same close event.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SettingsDialog::TakeInput() {
    const std::string text = alphaText_->text().toStdString();
    if (!IsWholeNumberText(text)) {
        showMessage_(this, kOddInputMessage);
        return;
    }
    const std::int32_t alpha = ToInt32(text);  // at most three digits
    if (alpha > 255) {
        showMessage_(this, Above255Message());
        return;
    }
    options_.shadows = CheckValue(shadowsBox_) != 0 ? 1 : 0;
    options_.miniSize = CheckValue(miniSizeBox_) == 1 ? 1 : 0;
    miniSizeTaken_();
    options_.topMost = CheckValue(topMostBox_) != 0 ? 1 : 0;
    if (alpha >= 1 && alpha <= 59) {
        showMessage_(this, kBelow60Message);
        return;
    }
    options_.alpha = static_cast<std::int16_t>(alpha);
    accept();
}

}  // namespace orvane
