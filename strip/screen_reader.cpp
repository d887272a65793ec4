#include "strip/screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "strip/strip_label.h"

namespace orvane {
namespace {

constexpr char kDrawing[] = "orvane_drawing";
constexpr char kHoldsDrawings[] = "orvane_holds_drawings";

bool IsDrawing(const QObject* object) { return object->property(kDrawing).toBool(); }

// A widget whose children a screen reader sees without the drawings among them.
class WithoutDrawings final : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(Readable().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> readable = Readable();
        if (index < 0 || index >= readable.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(readable[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        return static_cast<int>(Readable().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // As QAccessibleWidget counts children: widgets that are no windows of their own.
    QList<QWidget*> Readable() const {
        QList<QWidget*> readable;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !IsDrawing(child)) readable.append(child);
        }
        return readable;
    }
};

// What a screen reader is given of a panel: its text, and its card as the description.
class PanelAccessible final : public QAccessibleWidget {
public:
    explicit PanelAccessible(StripLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const StripLabel*>(widget());
        if (kind == QAccessible::Name)
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        if (kind == QAccessible::Description) return label->Card();
        return QAccessibleWidget::text(kind);
    }
};

// Asked for every class an object is, from its own up; the announcer and a widget that holds
// drawings are plain widgets to Qt.
QAccessibleInterface* ScreenReaderView(const QString& className, QObject* object) {
    if (className == QLatin1String(StripLabel::staticMetaObject.className()))
        return new PanelAccessible(static_cast<StripLabel*>(object));
    if (className != QLatin1String("QWidget")) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<Announcer*>(widget) != nullptr) return new QAccessibleWidget(widget, QAccessible::Notification);
    if (widget->property(kHoldsDrawings).toBool()) return new WithoutDrawings(widget);
    return nullptr;
}

}  // namespace

void InstallScreenReaderView() {
    static const bool installed = [] {
        QAccessible::installFactory(ScreenReaderView);
        return true;
    }();
    (void)installed;
}

void HideFromScreenReaders(QWidget* drawing) {
    InstallScreenReaderView();
    drawing->setProperty(kDrawing, true);
    drawing->parentWidget()->setProperty(kHoldsDrawings, true);
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
    InstallScreenReaderView();
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Announce(const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window(), text);
    QAccessible::updateAccessibility(&announcement);
#else
    // Read by name when it shows; hidden again at once, it leaves nothing for a review to find.
    setAccessibleName(text);
    show();
    hide();
#endif
}

}  // namespace orvane
