// Screens plugged in and out while the strip runs: a monitor that goes away takes no strip with it.
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "tests/strip/strip_fixture.h"

namespace orvane::testing {
namespace {

// A monitor as the window system reports one: a place on the desktop and nothing to draw on.
class Monitor : public QPlatformScreen {
public:
    explicit Monitor(QRect geometry) : geometry_(geometry) {}
    QRect geometry() const override { return geometry_; }
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_RGB32; }

private:
    QRect geometry_;
};

class StripScreensTest : public StripFixture {
protected:
    // Plugged in right of the offscreen platform's own screen.
    void PlugIn() {
        const QRect first = QGuiApplication::primaryScreen()->geometry();
        monitor_ = new Monitor(QRect(first.right() + 1, 0, 1024, 768));
        QWindowSystemInterface::handleScreenAdded(monitor_);
    }
    void Unplug() {
        QWindowSystemInterface::handleScreenRemoved(monitor_);  // deletes it
        monitor_ = nullptr;
    }
    ~StripScreensTest() override {
        if (monitor_ != nullptr) Unplug();
    }

    Monitor* monitor_ = nullptr;
};

TEST_F(StripScreensTest, AStripOnAMonitorThatIsUnpluggedComesOntoTheScreenThatIsLeft) {
    PlugIn();
    const QRect first = QGuiApplication::primaryScreen()->geometry();
    const QPoint onTheMonitor(first.right() + 300, 200);
    Load();
    Show();
    view()->move(onTheMonitor);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view()->pos() == onTheMonitor; }));

    Unplug();
    const auto whollyOnTheScreen = [&] { return first.contains(view()->frameGeometry()); };
    EXPECT_TRUE(QTest::qWaitFor(whollyOnTheScreen)) << view()->frameGeometry().x() << "," << view()->frameGeometry().y();
    EXPECT_EQ(view()->pos().y(), onTheMonitor.y());
}

}  // namespace
}  // namespace orvane::testing
