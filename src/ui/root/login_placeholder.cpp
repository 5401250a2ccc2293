/*
 * Fills the page with a centred icon and title, and keeps the rp value it was given for its
 * accessor without acting on it.
 */
#include "ui/root/login_placeholder.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/ui_context.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvaro {

LoginPlaceholder::LoginPlaceholder(UiContext &context, bool dark, const std::optional<QString> &rp, QWidget *parent)
    : QWidget(parent)
    , m_rp(rp) {
    Q_UNUSED(dark);
    setObjectName(QStringLiteral("page"));
    // A QWidget subclass paints its stylesheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(new MaterialIcon(QStringLiteral("lock_open"), 48, this), 0, Qt::AlignHCenter);
    auto *title = new QLabel(context.texts().signInPlaceholder(), this);
    title->setProperty("role", QStringLiteral("title"));
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addStretch();
}

} // namespace nuvaro
