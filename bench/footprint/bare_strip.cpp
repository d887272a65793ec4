// The peer the strip is measured against: a plain Qt strip of the same size, font and colours,
// with a clock label ticked every second and a second label ticked every half second. Both hold
// their texts before the window is first shown.
#include <QApplication>
#include <QDateTime>

#include "peer_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget strip;
    orvane::MakePeerStrip(strip, "bare strip");
    QLabel* clock = orvane::PeerLabel(&strip, orvane::kClockLeft, orvane::kClockWidth, Qt::white);
    QLabel* info = orvane::PeerLabel(&strip, orvane::kInfoLeft, orvane::kInfoWidth, Qt::white);
    const auto showClock = [clock] {
        clock->setText(QDateTime::currentDateTime().toString("yyyy/MM/dd ddd HH:mm:ss"));
    };
    const auto showInfo = [info] { info->setText(QString::number(QDateTime::currentMSecsSinceEpoch() / 500)); };
    QTimer clockTimer;
    orvane::TickEvery(clockTimer, 1000, showClock);
    QTimer infoTimer;
    orvane::TickEvery(infoTimer, 500, showInfo);

    strip.show();
    return app.exec();
}
