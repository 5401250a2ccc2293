/*
 * Centres an icon and a line of text in an otherwise empty page, both in the theme's muted colour.
 */
#include "ui/home/chat_placeholder.h"

#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvaro {

ChatPlaceholder::ChatPlaceholder(const QString &icon, int iconSize, const QString &text, bool dark,
                                 QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("page"));
    // A QWidget subclass does not paint a style sheet's background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    const QColor muted = Theme::forMode(dark).mutedText();
    auto *layout = new QVBoxLayout(this);
    // This stretch and the one at the end share the spare height, which keeps the pair in the
    // middle.
    layout->addStretch();
    auto *glyph = new MaterialIcon(icon, iconSize, this);
    glyph->setColor(muted);
    layout->addWidget(glyph, 0, Qt::AlignHCenter);
    auto *label = new QLabel(QStringLiteral("    ") + text, this);
    label->setObjectName(QStringLiteral("placeholderText"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("font-size: 14px; font-weight: bold; color: %1;").arg(cssColor(muted)));
    layout->addWidget(label);
    layout->addStretch();
}

} // namespace nuvaro
