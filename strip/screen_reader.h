// What a screen reader sees of the strip beyond what Qt's widgets tell it: drawings it leaves out,
// and the user's changes, spoken once.
#pragma once

#include <QString>
#include <QWidget>

namespace orvane {

// Gives screen readers the strip's own view of its widgets, once for the program: each panel's text
// with its card as the description, no drawings, and the announcer.
void InstallScreenReaderView();

// Leaves the widget out of what screen readers see, as a drawing rather than a control: a text's
// shadow copy would otherwise read every text twice. Its object name stays.
void HideFromScreenReaders(QWidget* drawing);

// Speaks texts once, as the answer to a user's change: where Qt has announcements, as one; otherwise
// as a notification that shows for a moment, which screen readers read out whatever has the focus.
// An unseen child of the window it is made in.
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget* window);

    void Announce(const QString& text);
};

}  // namespace orvane
