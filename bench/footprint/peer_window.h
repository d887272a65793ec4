// What the footprint benchmark's peers share: a frameless 537 x 13 strip in the strip's colours,
// and labels in its font at its label boxes.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QWidget>

namespace orvane {

inline void MakePeerStrip(QWidget& strip, const char* title) {
    strip.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    strip.setWindowTitle(title);
    QPalette colours = strip.palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 128));
    strip.setPalette(colours);
    strip.setAutoFillBackground(true);
    strip.setGeometry(100, 100, 537, 13);
}

// A label in IPAPGothic at 10 pixels without anti-aliasing, the strip's panel font.
inline QLabel* PeerLabel(QWidget* strip, int left, int width, QColor colour) {
    auto* label = new QLabel(strip);
    label->setGeometry(left, 0, width, 11);
    QFont font("IPAPGothic");
    font.setPixelSize(10);
    font.setStyleStrategy(QFont::NoAntialias);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
}

// Calls `tick` now, before the window is first shown, and then every `milliseconds`.
template <class Tick>
void TickEvery(QTimer& timer, int milliseconds, Tick tick) {
    QObject::connect(&timer, &QTimer::timeout, tick);
    timer.start(milliseconds);
    tick();
}

// The strip's two panels: the clock at 8 pixels, 217 wide, and the info panel at 240, 241 wide.
inline constexpr int kClockLeft = 8;
inline constexpr int kClockWidth = 217;
inline constexpr int kInfoLeft = 240;
inline constexpr int kInfoWidth = 241;

}  // namespace orvane
