// The peer of the strip's CPU mode: the same job done the plainest way in Qt Widgets. Every
// 250 ms it reads /proc/stat and shows the machine's CPU load since the last reading as the strip
// does ("CPU使用率  012  %"); every 500 ms it reads /proc/meminfo and shows the free memory. Each
// of the two labels has a black shadow copy 2 pixels to the right, as the strip's labels do.
#include <QApplication>

#include <cstdio>
#include <fstream>
#include <string>

#include "peer_window.h"

namespace {

struct ShadowedLabel {
    QLabel* shadow;
    QLabel* text;

    void Show(const QString& value) const {
        shadow->setText(value);
        text->setText(value);
    }
};

ShadowedLabel MakeShadowedLabel(QWidget* strip, int left, int width) {
    QLabel* shadow = orvane::PeerLabel(strip, left + 2, width, Qt::black);
    return {shadow, orvane::PeerLabel(strip, left, width, Qt::white)};
}

struct CpuTimes {
    unsigned long long busy = 0;
    unsigned long long total = 0;
};

CpuTimes ReadCpuTimes() {
    std::ifstream stat("/proc/stat");
    std::string cpu;
    unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
    stat >> cpu >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
    const unsigned long long busy = user + nice + system + irq + softirq + steal;
    return {busy, busy + idle + iowait};
}

long AvailableKiB() {
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    long value = 0;
    std::string unit;
    while (meminfo >> name >> value >> unit) {
        if (name == "MemAvailable:") return value;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget strip;
    orvane::MakePeerStrip(strip, "fair peer");
    const ShadowedLabel clock = MakeShadowedLabel(&strip, orvane::kClockLeft, orvane::kClockWidth);
    const ShadowedLabel info = MakeShadowedLabel(&strip, orvane::kInfoLeft, orvane::kInfoWidth);

    CpuTimes last = ReadCpuTimes();
    const auto showCpu = [&clock, &last] {
        const CpuTimes now = ReadCpuTimes();
        const unsigned long long total = now.total - last.total;
        const int percent = total == 0 ? 0 : static_cast<int>(100 * (now.busy - last.busy) / total);
        last = now;
        char text[64];
        std::snprintf(text, sizeof text, "CPU使用率  %03d  %%", percent);
        clock.Show(QString::fromUtf8(text));
    };
    const auto showMemory = [&info] { info.Show(QString("空きメモリ %1 MB").arg(AvailableKiB() / 1024)); };
    QTimer cpuTimer;
    orvane::TickEvery(cpuTimer, 250, showCpu);
    QTimer memoryTimer;
    orvane::TickEvery(memoryTimer, 500, showMemory);

    strip.show();
    return app.exec();
}
