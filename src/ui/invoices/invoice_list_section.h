#pragma once

#include "data/invoice.h"

#include <QWidget>

class QListView;

namespace nuvaro {

class AppLocalizations;
class InvoiceListModel;

// Invoices as rows (code, status badge, "More"), or, when there are none, the history mark and the words
// that say so. Pressing a row, or Enter on it, chooses it.
class InvoiceListSection : public QWidget {
    Q_OBJECT
public:
    InvoiceListSection(const AppLocalizations &texts, const QString &name, bool dark,
                       QWidget *parent = nullptr);

    void setInvoices(const QList<Invoice> &invoices);
    InvoiceListModel *model() const { return m_model; }
    QListView *list() const { return m_list; }
    QWidget *emptyView() const { return m_empty; }

Q_SIGNALS:
    void invoiceChosen(const Invoice &invoice);

private:
    void choose(int row);

    InvoiceListModel *m_model;
    QListView *m_list;
    QWidget *m_empty;
};

} // namespace nuvaro
