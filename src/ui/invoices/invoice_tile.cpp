/*
 * Stacks a muted heading over a larger bold value in a rounded frame whose colour comes from the
 * theme. The colours are read once, at construction, and only the value can change later, through
 * setValue.
 */
#include "ui/invoices/invoice_tile.h"

#include "ui/utils/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvaro {

InvoiceTile::InvoiceTile(const QString &title, const QString &value, bool dark, QWidget *parent)
    : QFrame(parent)
    , m_value(new QLabel(value, this)) {
    const Theme theme = Theme::forMode(dark);
    setObjectName(QStringLiteral("invoiceTile"));
    // The object name keeps the rule to this frame: QLabel is itself a QFrame, so a bare QFrame
    // rule would also give both labels a background.
    setStyleSheet(QStringLiteral("QFrame#invoiceTile { background: %1; border-radius: 12px; }")
                      .arg(cssColor(theme.hover())));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 8, 14, 8);
    layout->setSpacing(2);
    auto *heading = new QLabel(title, this);
    heading->setProperty("role", QStringLiteral("muted"));
    heading->setWordWrap(true);
    layout->addWidget(heading);
    QFont bold = m_value->font();
    bold.setBold(true);
    // A font sized in points reports a pixel size of -1, so it is enlarged in its own unit: 13
    // pixels become 17, 9 points become 12.
    if (bold.pixelSize() > 0)
        bold.setPixelSize(bold.pixelSize() + 4);
    else
        bold.setPointSizeF(bold.pointSizeF() + 3);
    m_value->setFont(bold);
    m_value->setWordWrap(true);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_value);
    setAccessibleName(title);
}

void InvoiceTile::setValue(const QString &value) {
    m_value->setText(value);
}

} // namespace nuvaro
