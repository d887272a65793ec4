// frm_Custom: the modal settings dialog behind the strip's button cmd_Trans.
#pragma once

#include <functional>

#include <QDialog>
#include <QMessageBox>
#include <QPoint>
#include <QString>

#include "settings/strip_state.h"

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace orvane {

// One of the dialog's refusals: always an OK button; the title is the box's whole title.
struct DialogMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::Critical;
};

using MessageShower = std::function<void(QWidget* parent, const DialogMessage& message)>;

// Shows the message in a modal QMessageBox with an OK button.
void ShowMessageBox(QWidget* parent, const DialogMessage& message);

// Fills itself from the options when made and stands right of and above the strip's place (pixels);
// the 設定 button validates the transparency value, stores the options, tells the strip at once that
// the mini size may have changed, and closes the dialog when the value is accepted. Esc closes it as
// its close box does. Show it with exec().
class SettingsDialog : public QDialog {
public:
    SettingsDialog(StripOptions& options, QPoint stripPlace, std::function<void()> miniSizeTaken,
                   QWidget* parent = nullptr, MessageShower showMessage = ShowMessageBox);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TakeInput();

    StripOptions& options_;
    std::function<void()> miniSizeTaken_;
    MessageShower showMessage_;
    QLineEdit* alphaText_;
    QPushButton* setButton_;
    QCheckBox* shadowsBox_;
    QCheckBox* miniSizeBox_;
    QCheckBox* topMostBox_;
};

}  // namespace orvane
