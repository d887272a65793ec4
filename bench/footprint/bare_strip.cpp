// The peer the strip is measured against: a plain Qt strip of the same size, font and colours,
// with a clock label ticked every second and a second label ticked every half second.
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

QLabel* StripText(QWidget* strip, int left, int width) {
    auto* label = new QLabel(strip);
    label->setGeometry(left, 0, width, 11);
    QFont font("IPAPGothic");
    font.setPixelSize(10);
    font.setStyleStrategy(QFont::NoAntialias);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    return label;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget strip(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    strip.setWindowTitle("bare strip");
    QPalette colours = strip.palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 128));
    strip.setPalette(colours);
    strip.setAutoFillBackground(true);
    strip.setGeometry(100, 100, 537, 13);

    QLabel* clock = StripText(&strip, 8, 217);
    QLabel* info = StripText(&strip, 240, 241);
    const auto showClock = [clock] { clock->setText(QDateTime::currentDateTime().toString("yyyy/MM/dd ddd HH:mm:ss")); };
    const auto showInfo = [info] { info->setText(QString::number(QDateTime::currentMSecsSinceEpoch() / 500)); };
    QTimer clockTimer;
    QObject::connect(&clockTimer, &QTimer::timeout, showClock);
    clockTimer.start(1000);
    QTimer infoTimer;
    QObject::connect(&infoTimer, &QTimer::timeout, showInfo);
    infoTimer.start(500);
    showClock();
    showInfo();

    strip.show();
    return app.exec();
}
