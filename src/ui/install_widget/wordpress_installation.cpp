/*
 * Shows the WordPress steps in an overlay card. The translated text holds the markers <FILE> and
 * <CODE>; the constructor cuts it there and puts the download button in the first gap and the
 * widget's code with its copy button in the second. The steps scroll inside the card, while the
 * close button stays below them.
 */
#include "ui/install_widget/wordpress_installation.h"

#include "core/install_code.h"
#include "core/l10n/app_localizations.h"
#include "ui/utils/clipboard_copy.h"
#include "ui/utils/link_opener.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kWideWindow = 948;

// Trimming drops the blanks and line breaks next to a marker, so only the layout sets the gaps.
QLabel *piece(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text.trimmed(), parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// From 948 up the card leaves 620 of the window's width free, below that only 20, and it is never
// narrower than 240. A window of 1000 gives 380, one of 900 gives 880, one of 200 gives 240.
QSize WordpressInstallation::cardSize(const QSize &window) {
    const int width = window.width() >= kWideWindow ? window.width() - 620 : window.width() - 20;
    return {std::max(width, 240), 430};
}

WordpressInstallation::WordpressInstallation(QWidget *parent, const QString &au, const QUrl &serviceBase,
                                             const AppLocalizations &texts, bool dark)
    : OverlayDialog(parent, true)
    , m_copy(new QPushButton(texts.installCopy()))
    , m_download(new QPushButton(materialIcon(QStringLiteral("download"), Theme::forMode(dark).onPrimary()),
                                 texts.installDownloadPlugin())) {
    setObjectName(QStringLiteral("wordpressInstallation"));
    setMarginsAroundCard(QMargins(10, 10, 10, 10));
    // Measured once, at opening; without a parent a 1000 by 700 window is assumed.
    card()->setFixedSize(cardSize(parent ? parent->window()->size() : QSize(1000, 700)));
    cardLayout()->setContentsMargins(8, 8, 8, 8);
    auto *scroll = new QScrollArea(card());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(10);
    const QString steps = texts.installWordpressSteps();
    // Each translation needs both markers, <FILE> first. Both are 6 characters long: with them at
    // 40 and 90 the middle piece starts at 46 and has 44 characters.
    const qsizetype file = steps.indexOf(QStringLiteral("<FILE>"));
    const qsizetype code = steps.indexOf(QStringLiteral("<CODE>"));
    column->addWidget(piece(steps.left(file), body));
    m_download->setProperty("role", QStringLiteral("filled"));
    // The address is captured by value, the texts only by pointer, so the texts must outlive the
    // dialog.
    connect(m_download, &QPushButton::clicked, this, [this, serviceBase, texts = &texts] {
        openLink(this, wordpressPluginAddress(serviceBase), *texts);
    });
    column->addWidget(m_download, 0, Qt::AlignHCenter);
    column->addWidget(piece(steps.mid(file + 6, code - file - 6), body));
    auto *id = new QLabel(au, body);
    id->setObjectName(QStringLiteral("wordpressCode"));
    id->setLayoutDirection(Qt::LeftToRight);
    id->setAlignment(Qt::AlignCenter);
    id->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    id->setStyleSheet(QStringLiteral("font-weight: bold;"));
    column->addWidget(id);
    connect(m_copy, &QPushButton::clicked, this,
            [this, au, texts = &texts] { copyToClipboard(this, au, *texts); });
    column->addWidget(m_copy, 0, Qt::AlignHCenter);
    column->addWidget(piece(steps.mid(code + 6), body));
    column->addStretch(1);
    scroll->setWidget(body);
    cardLayout()->addWidget(scroll, 1);
    auto *close = new QPushButton(texts.installClose(), card());
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    cardLayout()->addWidget(close, 0, Qt::AlignHCenter);
    m_download->setFocus();
}

} // namespace nuvaro
