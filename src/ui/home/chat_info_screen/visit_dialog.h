#pragma once

#include "data/visit.h"
#include "ui/utils/overlay_dialog.h"

#include <QElapsedTimer>
#include <QUrl>

#include <functional>

class QListView;
class QToolButton;

namespace nuvaro {

class AppLocalizations;
class VisitListModel;

// The visitor's page views, newest first. A view's address opens in the browser when it is a web
// address; visitors write these, so nothing else opens.
class VisitDialog : public OverlayDialog {
    Q_OBJECT
public:
    VisitDialog(QWidget *parent, const QList<Visit> &visits, const AppLocalizations &texts, bool dark);
    QListView *list() const { return m_list; }
    QToolButton *closeButton() const { return m_close; }
    // The card's size for a window of the given size.
    static QSize cardSize(const QSize &window);

private:
    void openRow(const QModelIndex &index);

    const AppLocalizations &m_texts;
    VisitListModel *m_model;
    QListView *m_list;
    QToolButton *m_close;
    QElapsedTimer m_opened;
    int m_openedRow = -1;
};

} // namespace nuvaro
