// A tick repaints only what it changed: the labels whose text changed and the pixels of the bars
// that moved, never the buttons.
#include <QCoreApplication>
#include <QImage>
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

// A bar that shrinks repaints the pixels it leaves, which then show the background again.
TEST_F(StripRepaintTest, AShrinkingBarClearsThePixelsItLeaves) {
    memory.figures.loadPercent = 40;
    Tick();
    Settle();
    // From 32 x 50 + 3600 twips (347 pixels) back to 32 x 40 + 3600 (325 pixels).
    EXPECT_EQ(log.regions["Picture1"], QRegion(240, 11, 107, 1) + QRegion(242, 12, 105, 1));
    const QImage image = view()->grab().toImage();
    for (const int row : {11, 12}) {
        EXPECT_EQ(image.pixelColor(324, row), row == 11 ? QColor(192, 192, 255) : QColor(0, 0, 0)) << row;
        EXPECT_EQ(image.pixelColor(325, row), QColor(0, 0, 128)) << row;
        EXPECT_EQ(image.pixelColor(346, row), QColor(0, 0, 128)) << row;
    }
}

// At a minute start both bars take the new colour whole, and the seconds bar, back to no length,
// clears what it covered.
TEST_F(StripRepaintTest, AMinuteStartRecoloursBothBarsAndClearsTheSecondsBar) {
    SetTime(17, 6, 0);
    random.draws = {0.0, 0.5, 0.9999};  // the colour 1, 128, 255; the re-roll follows
    Tick();
    Settle();
    EXPECT_TRUE(random.draws.empty());
    const QRegion painted = log.regions["Picture1"];
    EXPECT_TRUE(painted.contains(QRect(8, 11, 89, 1)));     // the seconds bar's old pixels
    EXPECT_TRUE(painted.contains(QRect(8, 12, 89, 1)));     // and its shadow's
    EXPECT_TRUE(painted.contains(QRect(240, 11, 107, 1)));  // the memory bar, recoloured whole
    EXPECT_FALSE(painted.contains(QRect(300, 12, 1, 1)));   // its shadow stays black and is not repainted
    const QImage image = view()->grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 11), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(50, 12), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(300, 11), QColor(1, 128, 255));
    EXPECT_EQ(image.pixelColor(300, 12), QColor(0, 0, 0));
}

TEST_F(StripRepaintTest, ANewInfoTextRepaintsTheInfoLabelsAlone) {
    strip->State().infoMode = 0;
    Tick();
    Settle();
    EXPECT_EQ(Painted(), (std::set<std::string>{"Picture1", "lbl_aki", "lbl_aki2"}));
}

}  // namespace
}  // namespace orvane
