/*
 * Paints the waiting count into a tray icon and turns clicks on that icon into a signal. Whether
 * there is a tray is decided once, in the constructor; without one m_icon stays null, setCount
 * still stores the number and draw returns at once. With one, a changed count repaints the whole
 * picture and its tooltip.
 */
#include "ui/home/unanswered_tray.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/material_icon.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QSystemTrayIcon>

namespace nuvaro {
namespace {

Q_LOGGING_CATEGORY(lcTray, "nuvaro.tray", QtInfoMsg)

} // namespace

UnansweredTray::UnansweredTray(const AppLocalizations &texts, QObject *parent)
    : QObject(parent)
    , m_texts(texts) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        static bool told = false;
        if (!std::exchange(told, true))
            qCInfo(lcTray) << "the desktop has no tray; the count shows in the title";
        return;
    }
    m_icon = new QSystemTrayIcon(this);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Other activations, such as a middle click or a context menu request, are ignored.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            Q_EMIT raiseRequested();
    });
    // The picture is set before the icon is shown, because a tray icon without one has nothing to
    // display.
    draw();
    m_icon->show();
}

void UnansweredTray::setCount(int count) {
    if (count == m_count) return;
    m_count = count;
    draw();
}

// The app's mark with a red badge holding the count.
void UnansweredTray::draw() {
    if (!m_icon) return;
    QPixmap picture(64, 64);
    // A new pixmap holds undefined pixels, and the round shapes leave its corners uncovered.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0xFF007AFF));
    painter.drawEllipse(QRect(4, 4, 56, 56));
    painter.drawPixmap(QRect(14, 14, 36, 36),
                       materialIcon(QStringLiteral("forum"), Qt::white, 36).pixmap(36, 36));
    if (m_count > 0) {
        painter.setBrush(QColor::fromRgba(0xFFE5484D));
        painter.drawEllipse(QRect(30, 0, 34, 34));
        QFont face = painter.font();
        // Three characters need smaller type to fit the badge: 99 is drawn at 20 pixels, 100
        // becomes "99+" at 14.
        face.setPixelSize(m_count > 99 ? 14 : 20);
        face.setBold(true);
        painter.setFont(face);
        painter.setPen(Qt::white);
        painter.drawText(QRect(30, 0, 34, 34), Qt::AlignCenter,
                         m_count > 99 ? QStringLiteral("99+") : QString::number(m_count));
    }
    painter.end();
    m_icon->setIcon(QIcon(picture));
    m_icon->setToolTip(m_count > 0 ? m_texts.trayUnanswered().arg(m_count) : QStringLiteral("Nuvaro"));
}

} // namespace nuvaro
