// How soon the strip's month calendar shows once it is asked for: made, filled with the month of
// today and its lines, mapped by the X server and painted. Needs an X server (xvfb-run -a).
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>
#include <memory>

#include "strip/month_calendar.h"
#include "strip/month_popup.h"

namespace orvane {
namespace {

// Notes the first paint of the grid's cells.
class PaintSeen final : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) seen = true;
        return false;
    }
};

// The strip's place on its first run.
const QRect kStrip(201, 315, 537, 13);

// Two years in turn, so that each opening finds the solar terms and holidays of its year anew, as
// the first opening of a run does.
QDate TodayFor(std::int64_t iteration) { return QDate(iteration % 2 == 0 ? 2027 : 2028, 5, 3); }

// Opens the popup and waits until its grid has been painted on the mapped window.
void OpenAndWait(MonthPopup& popup, QDate today) {
    PaintSeen paint;
    QWidget* cells = popup.Calendar().findChild<QAbstractItemView*>()->viewport();
    cells->installEventFilter(&paint);
    popup.Open(today, kStrip, *QGuiApplication::primaryScreen());
    while (!paint.seen || popup.windowHandle() == nullptr || !popup.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    cells->removeEventFilter(&paint);
}

void CloseAndWait(MonthPopup& popup) {
    popup.close();
    while (popup.windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// The first opening of a run: the popup is made, as the menu's first カレンダー makes it.
void BM_MonthPopupFirstOpening(benchmark::State& state) {
    QWidget strip;
    std::int64_t iteration = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto* popup = new MonthPopup(DisplayLocale{"ja_JP"}, &strip);
        OpenAndWait(*popup, TodayFor(iteration++));
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        CloseAndWait(*popup);
        delete popup;
    }
}
BENCHMARK(BM_MonthPopupFirstOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// Every opening after the first: the popup is there, hidden.
void BM_MonthPopupOpeningAgain(benchmark::State& state) {
    QWidget strip;
    MonthPopup popup(DisplayLocale{"ja_JP"}, &strip);
    OpenAndWait(popup, TodayFor(0));
    CloseAndWait(popup);
    std::int64_t iteration = 1;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        OpenAndWait(popup, TodayFor(iteration++));
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        CloseAndWait(popup);
    }
}
BENCHMARK(BM_MonthPopupOpeningAgain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
