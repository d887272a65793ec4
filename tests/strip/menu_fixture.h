// A strip shown over fakes, with its menu opened and its items chosen as a user would.
#pragma once

#include <QAction>
#include <QFile>
#include <string>
#include <vector>

#include "strip/strip_menu.h"
#include "tests/strip/strip_fixture.h"

namespace orvane::testing {

constexpr QPoint kBackground(230, 2);
constexpr QPoint kClock(50, 2);
constexpr QPoint kInfo(300, 2);

class MenuFixture : public StripFixture {
protected:
    void SetUp() override {
        Load();
        Show();
    }

    StripMenu* Menu() const { return view()->findChild<StripMenu*>(); }
    bool MenuShown() const { return Menu() != nullptr && Menu()->isVisible(); }

    void RightClick(QPoint at) {
        QTest::mousePress(view()->windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(view()->windowHandle(), Qt::RightButton, {}, at);
    }

    QAction* Item(const char* text) const {
        for (QAction* action : Menu()->actions()) {
            if (action->text() == QString::fromUtf8(text)) return action;
        }
        ADD_FAILURE() << "no item " << text;
        return nullptr;
    }

    // Opens the menu with a right-click on the background and chooses an item.
    void Choose(const char* text) {
        RightClick(kBackground);
        ASSERT_TRUE(MenuShown());
        QAction* item = Item(text);
        ASSERT_NE(item, nullptr);
        Menu()->hide();  // as the menu hides itself before it carries an item out
        item->trigger();
    }

    std::vector<std::string> Ticked() const {
        std::vector<std::string> ticked;
        for (QAction* action : Menu()->actions()) {
            if (action->isChecked()) ticked.push_back(action->text().toStdString());
        }
        return ticked;
    }

    QByteArray Saved() const {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
};

}  // namespace orvane::testing
