/*
 * Keeps an invoice list and an empty view in one column and turns a press on a row into
 * invoiceChosen. Data enters through setInvoices, which refills the model and then settles whether
 * the empty view shows. Clicks and activations both go through choose, which looks the invoice up
 * by row number.
 */
#include "ui/invoices/invoice_list_section.h"

#include "core/l10n/app_localizations.h"
#include "ui/invoices/invoice_list_model.h"
#include "ui/invoices/invoice_row_delegate.h"
#include "ui/utils/fitted_list_view.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvaro {

InvoiceListSection::InvoiceListSection(const AppLocalizations &texts, const QString &name, bool dark,
                                       QWidget *parent)
    : QWidget(parent)
    , m_model(new InvoiceListModel(this)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_list = new FittedListView(this);
    m_list->setObjectName(name);
    m_list->setModel(m_model);
    // A view does not take ownership of its delegate, so the list is also made its parent. The
    // delegate holds on to the texts, which must live as long as the list.
    m_list->setItemDelegate(new InvoiceRowDelegate(texts, dark, m_list));
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) { choose(index.row()); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex &index) { choose(index.row()); });
    column->addWidget(m_list);

    m_empty = new QWidget(this);
    auto *empty = new QVBoxLayout(m_empty);
    empty->setContentsMargins(0, 24, 0, 0);
    auto *icon = new MaterialIcon(QStringLiteral("history"), 48, m_empty);
    icon->setColor(Theme::forMode(dark).mutedText());
    empty->addWidget(icon, 0, Qt::AlignHCenter);
    auto *none = new QLabel(texts.invNone(), m_empty);
    none->setProperty("role", QStringLiteral("muted"));
    none->setAlignment(Qt::AlignCenter);
    empty->addWidget(none);
    column->addWidget(m_empty);
}

void InvoiceListSection::setInvoices(const QList<Invoice> &invoices) {
    m_model->setRows(invoices);
    // The list widget itself is not hidden; with no rows the empty view simply takes its place
    // below it.
    m_empty->setVisible(invoices.isEmpty());
}

void InvoiceListSection::choose(int row) {
    // An invalid index reports row -1, and the row count is checked at the moment of the press, so
    // a row that is gone emits nothing.
    if (row >= 0 && row < m_model->rowCount()) Q_EMIT invoiceChosen(m_model->row(row));
}

} // namespace nuvaro
