#pragma once

#include "ui/root/panel.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/elided_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace nuvaro::test {

// The console's faces, palette, stylesheet and text direction for as long as it lives: texts are measured
// as the operator sees them (the bundled face is taller than the fallback one), then the test's look returns.
class ShippedLook {
public:
    explicit ShippedLook(bool rightToLeft)
        : m_palette(QApplication::palette())
        , m_styleSheet(qApp->styleSheet())
        , m_direction(QApplication::layoutDirection()) {
        AppFonts::load();
        Panel::applyTheme(false);
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
    ~ShippedLook() {
        qApp->setStyleSheet(m_styleSheet);
        QApplication::setPalette(m_palette);
        QApplication::setLayoutDirection(m_direction);
    }
    ShippedLook(const ShippedLook &) = delete;
    ShippedLook &operator=(const ShippedLook &) = delete;

private:
    QPalette m_palette;
    QString m_styleSheet;
    Qt::LayoutDirection m_direction;
};

// A text that may be cut on purpose (it ends with an ellipsis or is shown whole elsewhere) says so with
// this property; ElidedLabel does it by its nature.
inline bool elidesOnPurpose(const QWidget *widget) {
    return qobject_cast<const ElidedLabel *>(widget) || widget->property("elides").toBool();
}

inline QString describe(const QWidget *widget, const QString &text) {
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    return QStringLiteral("%1 \"%2\" %3x%4")
        .arg(name, text.left(40))
        .arg(widget->width())
        .arg(widget->height());
}

// What a shown label lacks to show its whole text: "" when it has room.
inline QString labelShortfall(const QLabel *label) {
    if (label->text().isEmpty() || elidesOnPurpose(label)) return {};
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return describe(label, label->text()) + QStringLiteral(" needs height %1").arg(needed);
        // A word (an address, a path) longer than the line runs out of the label's side.
        const int word = label->minimumSizeHint().width();
        if (word > label->width())
            return describe(label, label->text()) + QStringLiteral(" has a word %1 wide").arg(word);
        return {};
    }
    const QSize hint = label->sizeHint();
    if (hint.width() > label->width())
        return describe(label, label->text()) + QStringLiteral(" needs width %1").arg(hint.width());
    if (hint.height() > label->height())
        return describe(label, label->text()) + QStringLiteral(" needs height %1").arg(hint.height());
    return {};
}

// A button needs the width it asks for; its height may be one the screen fixes, as long as a line of its
// text fits in it (the card or row around it is checked for squeezing on its own).
inline QString buttonShortfall(const QPushButton *button) {
    if (button->text().isEmpty() || elidesOnPurpose(button)) return {};
    const int width = button->sizeHint().width();
    if (width > button->width())
        return describe(button, button->text()) + QStringLiteral(" needs width %1").arg(width);
    const int line = button->fontMetrics().height();
    if (line > button->height())
        return describe(button, button->text()) + QStringLiteral(" needs height %1").arg(line);
    return {};
}

// A box whose contents were given less height than they need at its width: its last rows or margins are
// cut. Windows are left out (the window system sizes them), so are scrolled pages (they scroll).
inline QString layoutShortfall(const QWidget *box) {
    const QLayout *layout = box->layout();
    if (!layout || box->isWindow()) return {};
    const int needed = layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(box->width())
                                                   : layout->totalMinimumSize().height();
    if (needed > box->height())
        return describe(box, QString()) + QStringLiteral(" holds rows that need height %1").arg(needed);
    return {};
}

// A window of the console's usual size, shown, for a dialog to open over; `windows` owns it.
inline QWidget *shownWindow(QList<QWidget *> &windows) {
    auto *window = new QWidget;
    windows.append(window);
    window->resize(1000, 700);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) qWarning("the window to open dialogs over was not shown");
    return window;
}

// Every visible label and push button under `root` (itself included) whose text does not fit.
inline QStringList clippedTexts(QWidget *root) {
    QStringList clipped;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (!widget->isVisible()) continue;
        QString shortfall;
        if (auto *label = qobject_cast<QLabel *>(widget))
            shortfall = labelShortfall(label);
        else if (auto *button = qobject_cast<QPushButton *>(widget))
            shortfall = buttonShortfall(button);
        if (shortfall.isEmpty()) shortfall = layoutShortfall(widget);
        if (!shortfall.isEmpty()) clipped.append(shortfall);
    }
    return clipped;
}

} // namespace nuvaro::test
