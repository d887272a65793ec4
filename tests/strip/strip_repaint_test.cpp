// A tick repaints only what it changed: the labels whose text changed and the pixels of the bars
// that moved, never the buttons.
#include <QCoreApplication>
#include <QPaintEvent>
#include <map>
#include <set>
#include <string>

#include "tests/strip/strip_fixture.h"

namespace orvane {
namespace {

using testing::StripFixture;

// Counts the paint events of the strip's children by name, and the region each asked for.
class PaintLog final : public QObject {
public:
    std::map<std::string, int> paints;
    std::map<std::string, QRegion> regions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const std::string name = watched->objectName().toStdString();
            ++paints[name];
            regions[name] += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

class StripRepaintTest : public StripFixture {
protected:
    void SetUp() override {
        Load();
        Show();
        memory.figures = {50, 8'000'000'000, 123456789};
        strip->State().infoMode = 3;
        Tick();
        for (QWidget* child : view()->findChildren<QWidget*>()) child->installEventFilter(&log);
        Settle();
        log.paints.clear();
        log.regions.clear();
    }

    void Tick() {
        random.draws.push_back(0.5);  // the face re-roll
        strip->TickClock();
        strip->TickInfo();
    }

    // Paints whatever the tick left to repaint, at once rather than at the window's next frame.
    void Settle() {
        QCoreApplication::sendPostedEvents();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(view(), &request);
    }

    std::set<std::string> Painted() const {
        std::set<std::string> names;
        for (const auto& [name, count] : log.paints) {
            if (count > 0 && !name.empty()) names.insert(name);
        }
        return names;
    }

    PaintLog log;
};

TEST_F(StripRepaintTest, ATickThatChangesNothingRepaintsNothing) {
    Tick();
    Settle();
    EXPECT_TRUE(log.paints.empty()) << log.paints.size() << " widgets painted";
}

TEST_F(StripRepaintTest, ANewSecondRepaintsTheClockLabelsAndTheSecondsBarOnly) {
    SetTime(17, 5, 31);
    Tick();
    Settle();
    EXPECT_EQ(Painted(), (std::set<std::string>{"Picture1", "lbl_time", "lbl_time2"}));
    // Behind the two labels, and the bar's pixels from its end at second 30 (97 pixels) to its end at
    // second 31 (100), with its shadow a row lower; nothing of the info panel.
    EXPECT_EQ(log.regions["Picture1"], QRegion(8, 0, 219, 11) + QRegion(8, 11, 92, 1) + QRegion(10, 12, 90, 1));
}

TEST_F(StripRepaintTest, AMemoryLoadThatMovesTheBarRepaintsItsPixelsAlone) {
    memory.figures.loadPercent = 60;
    Tick();
    Settle();
    // The bar went from 32 x 50 + 3600 twips (347 pixels) to 32 x 60 + 3600 (368 pixels); its shadow
    // a row lower, in the layer over the labels.
    EXPECT_EQ(Painted(), (std::set<std::string>{"Picture1"}));
    EXPECT_EQ(log.regions["Picture1"], QRegion(240, 11, 128, 1) + QRegion(242, 12, 126, 1));
}

TEST_F(StripRepaintTest, ANewInfoTextRepaintsTheInfoLabelsAlone) {
    strip->State().infoMode = 0;
    Tick();
    Settle();
    EXPECT_EQ(Painted(), (std::set<std::string>{"Picture1", "lbl_aki", "lbl_aki2"}));
}

}  // namespace
}  // namespace orvane
