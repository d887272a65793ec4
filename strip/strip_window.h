// frm_time: the strip's window. It builds the widgets, draws frames, repainting only what changed,
// and turns the mouse and the keys into what the user wants: a drag, the three double-clicks, the two
// buttons, the menu.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "platform/window_system.h"
#include "strip/picture_box.h"
#include "strip/reachable_place.h"
#include "strip/screen_reader.h"
#include "strip/strip_button.h"
#include "strip/strip_frame.h"
#include "strip/strip_label.h"

namespace orvane {

class StripWindow final : public QWidget {
    Q_OBJECT

public:
    // A tool window, or an ordinary one (Qt::Window) where a tool window would not show at its place.
    explicit StripWindow(Qt::WindowType type);

    // Makes the native window, once start-up has settled the strip's place and size: a window
    // manager may take no notice of where a window it does not manage yet is moved or resized to,
    // and place it itself (Weston's X window manager does). Made in the stacking band it starts in:
    // a window made first and given the stays-on-top flag after is made again by Qt when it first
    // shows, and loses what the strip asked of the window manager for the first one.
    void MakeNativeWindow(bool staysOnTop);

    void Draw(const StripFrame& frame);

    // The card each panel shows under its tool tip, made from that tool tip (in UTF-8) each time it
    // is asked for.
    void SetCards(const std::function<std::string(const std::string& toolTip)>& card);

    // Shown, raised and active, as asked by a second start of the program.
    void BringToFront();

    // Speaks the text once to a screen reader: what a user's change brought.
    void Announce(const QString& text) { announcer_->Announce(text); }

    // Null until the native window is made.
    QWindow* Handle() const { return windowHandle(); }
    const PictureBox& Picture() const { return *picture_; }
    // The window and its two buttons, for the check that the user can reach them.
    StripShape Shape(QPoint place) const;

signals:
    void DragWanted(MovePress press);
    void ThemeWanted();         // a double-click on the background
    void CpuModeWanted();       // a double-click on the clock panel
    void NextInfoModeWanted();  // a double-click on the info panel
    void SettingsWanted();      // cmd_Trans
    void CloseWanted();         // cmd_Action, or a close from outside: Alt+F4, the window manager
    // A right-click that did not move, or the Menu key or Shift+F10 while the strip has the focus:
    // the menu, at this point of the screen.
    void MenuWanted(QPoint place);
    void Shown();
    void Moved();
    // The window was unmapped (minimised, or hidden by the window manager) or mapped again.
    void SeenChanged(bool seen);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Follows the right button from its press: released where it went down, it asks for the menu;
    // gone the drag distance, it is a drag, which the window mover carries out.
    void FollowRightButton(const QMouseEvent& event);
    // Under the strip's left end, for a menu asked for by a key.
    QPoint KeyMenuPlace() const;
    void DrawPanel(const PanelFrame& panel, StripLabel* label, StripLabel* shadow, LineId bar, LineId shadowBar);

    PictureBox* picture_;
    StripLabel* infoShadow_;
    StripLabel* info_;
    StripLabel* clockShadow_;
    StripLabel* clock_;
    StripButton* settingsButton_;
    StripButton* closeButton_;
    Announcer* announcer_;
    bool seen_ = false;
    std::optional<QPoint> rightPress_;  // where a right press that has not moved went down
};

}  // namespace orvane
