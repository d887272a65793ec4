/*
 * Builds the strip's popup menu and passes each choice on as a signal, changing no strip state
 * itself. The constructor makes the items once; Tick then sets the marks from the state it is
 * given. What Tick last stored also decides whether a clock or processor choice is passed on, so
 * it has to run before each showing.
 */
#include "strip/strip_menu.h"

#include <QActionGroup>

#include "strip/strip_menu_items.h"

namespace orvane {
namespace {

QAction* Checkable(QMenu* menu, const char* text, QActionGroup* group) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

}  // namespace

StripMenu::StripMenu(QWidget* parent) : QMenu(parent) {
    setObjectName("stripMenu");
    connect(addAction(QString::fromUtf8(kCalendarItem)), &QAction::triggered, this, &StripMenu::CalendarWanted);
    addSeparator();
    auto* infoModes = new QActionGroup(this);
    // The index is the mode InfoModeWanted carries, so the order of kInfoModeItems matters.
    for (std::size_t mode = 0; mode < infoModes_.size(); ++mode) {
        infoModes_[mode] = Checkable(this, kInfoModeItems[mode], infoModes);
        connect(infoModes_[mode], &QAction::triggered, this, [this, mode] { emit InfoModeWanted(int(mode)); });
    }
    addSeparator();
    auto* clockPanel = new QActionGroup(this);
    clock_ = Checkable(this, kClockItem, clockPanel);
    cpu_ = Checkable(this, kCpuItem, clockPanel);
    // Only the one not ticked changes anything, as the double-click on the clock would.
    connect(clock_, &QAction::triggered, this, [this] {
        if (clockWasCpu_) emit CpuModeWanted();
    });
    connect(cpu_, &QAction::triggered, this, [this] {
        if (!clockWasCpu_) emit CpuModeWanted();
    });
    addSeparator();
    connect(addAction(QString::fromUtf8(kThemeItem)), &QAction::triggered, this, &StripMenu::ThemeWanted);
    connect(addAction(QString::fromUtf8(kSettingsItem)), &QAction::triggered, this, &StripMenu::SettingsWanted);
    addSeparator();
    connect(addAction(QString::fromUtf8(kCloseItem)), &QAction::triggered, this, &StripMenu::CloseWanted);
}

void StripMenu::Tick(std::int16_t infoMode, std::int16_t cpuMode) {
    // setChecked does not emit triggered, so ticking sends no intent. An infoMode of 7 ticks item
    // 5.
    infoModes_[static_cast<std::size_t>(ShownInfoMode(infoMode))]->setChecked(true);
    // Kept apart from the marks: a click has already moved the mark when triggered arrives.
    clockWasCpu_ = cpuMode != 0;
    (clockWasCpu_ ? cpu_ : clock_)->setChecked(true);
}

}  // namespace orvane
