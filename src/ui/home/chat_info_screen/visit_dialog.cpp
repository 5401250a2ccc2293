/*
 * Shows a visitor's page views in a card over the parent's window, or a muted line of text when
 * there are none. VisitListModel orders the rows, VisitItemDelegate paints them, and activating or
 * clicking a row ends in openRow, which opens the address only if safeWebPageTarget accepts it.
 */
#include "ui/home/chat_info_screen/visit_dialog.h"

#include "core/l10n/app_localizations.h"
#include "core/link_text.h"
#include "ui/home/chat_info_screen/visit_item_delegate.h"
#include "ui/home/chat_info_screen/visit_list_model.h"
#include "ui/utils/link_opener.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kWideWindow = 948;

} // namespace

// Wide windows leave 620 pixels beside the card, narrower ones 20, and neither side goes below
// 200. A 1000x700 window gives 380x660, while a 940x700 one gives 920x660.
QSize VisitDialog::cardSize(const QSize &window) {
    const int width = window.width() >= kWideWindow ? window.width() - 620 : window.width() - 20;
    return {std::max(width, 200), std::max(window.height() - 40, 200)};
}

VisitDialog::VisitDialog(QWidget *parent, const QList<Visit> &visits, const AppLocalizations &texts,
                         bool dark)
    : OverlayDialog(parent, true)
    , m_texts(texts)
    , m_model(new VisitListModel(texts, this))
    , m_list(new QListView(this)) {
    setObjectName(QStringLiteral("visitDialog"));
    const Theme theme = Theme::forMode(dark);
    setMarginsAroundCard(QMargins(10, 20, 10, 20));
    // The size is taken once from the parent's top-level window; without a parent, 1000x700 is
    // assumed.
    card()->setFixedSize(cardSize(parent ? parent->window()->size() : QSize(1000, 700)));
    cardLayout()->setContentsMargins(12, 12, 12, 12);
    cardLayout()->setSpacing(8);

    auto *head = new QHBoxLayout;
    m_close = iconToolButton(QStringLiteral("close"), theme.danger(), texts.infoClose(), 24, card());
    m_close->setObjectName(QStringLiteral("visitClose"));
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    head->addWidget(m_close);
    auto *title = new QLabel(texts.infoVisits(), card());
    title->setProperty("role", QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    head->addWidget(title, 1);
    // Balances the close button's width on the other side, so that the title is centred in the
    // card and not just in the space left over.
    head->addSpacing(m_close->sizeHint().width());
    cardLayout()->addLayout(head);

    auto *body = new QStackedWidget(card());
    m_model->setVisits(visits);
    m_list->setObjectName(QStringLiteral("visitList"));
    m_list->setParent(body);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new VisitItemDelegate(dark, m_list));
    m_list->setLayoutDirection(Qt::LeftToRight);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // Lets the view measure one row for all of them, which holds because the delegate gives every
    // row the same height.
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setCursor(Qt::PointingHandCursor);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // Both signals are needed: activated covers the keyboard, clicked the single click. One
    // gesture can raise both, and openRow filters the repeat.
    connect(m_list, &QListView::activated, this, &VisitDialog::openRow);
    connect(m_list, &QListView::clicked, this, &VisitDialog::openRow);
    body->addWidget(m_list);
    auto *empty = new QLabel(texts.infoEmptyList(), body);
    empty->setObjectName(QStringLiteral("visitEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    empty->setProperty("role", QStringLiteral("muted"));
    body->addWidget(empty);
    body->setCurrentWidget(visits.isEmpty() ? static_cast<QWidget *>(empty) : m_list);
    cardLayout()->addWidget(body, 1);
    if (!visits.isEmpty()) m_list->setCurrentIndex(m_model->index(0));
    m_list->setFocus();
}

void VisitDialog::openRow(const QModelIndex &index) {
    // A double click also clicks: the page opens once.
    if (m_opened.isValid() && m_opened.elapsed() < QApplication::doubleClickInterval() &&
        m_openedRow == index.row())
        return;
    // The row and time are noted before the address is checked. A second call for row 3 within the
    // double-click interval is dropped, while one for row 4 goes through at once.
    m_opened.start();
    m_openedRow = index.row();
    const auto target = safeWebPageTarget(index.data(VisitListModel::PageRole).toString());
    if (target) openLink(this, *target, m_texts);
}

} // namespace nuvaro
