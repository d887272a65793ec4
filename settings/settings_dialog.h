// frm_Custom: the modal settings dialog behind the strip's button cmd_Trans.
#pragma once

#include <functional>

#include <QDialog>
#include <QMessageBox>
#include <QString>

#include "settings/settings_target.h"
#include "settings/settings_values.h"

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

// Fills itself from the settings values when made; the 設定 button validates the transparency value,
// stores the options and applies the mini size to the strip at once, and closes the dialog when the
// value is accepted. Esc closes it as its close box does. Show it with exec().
class SettingsDialog : public QDialog {
public:
    SettingsDialog(SettingsValues& values, SettingsTarget& strip, QWidget* parent = nullptr,
                   MessageShower showMessage = ShowMessageBox);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdAction_Click();

    SettingsValues& values_;
    SettingsTarget& strip_;
    MessageShower showMessage_;
    QLineEdit* txtToumei;
    QPushButton* cmdAction;
    QCheckBox* chk_Shadow;
    QCheckBox* chkHarf;
    QCheckBox* chk_DispTop;
};

}  // namespace orvane
