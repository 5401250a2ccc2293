/*
 * Builds a modal list of help-center articles and returns the code of the one picked. The
 * constructor fills the model first, because the list's height, the choice between list and empty
 * note, and the starting row all depend on its row count; `choose` then runs the dialog and reads
 * the result.
 */
#include "ui/widget_info/article_chooser_dialog.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/action_row_delegate.h"
#include "ui/widget_info/home_article_list_model.h"

#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvaro {

ArticleChooserDialog::ArticleChooserDialog(const QList<HelpCat> &categories, const AppLocalizations &texts,
                                           bool dark, QWidget *parent)
    : OverlayDialog(parent, true)
    , m_model(new HomeArticleListModel(this))
    , m_list(new QListView(card())) {
    card()->setFixedWidth(420);
    auto *heading = new QLabel(texts.wiInfoChooseArticle(), card());
    heading->setProperty("role", QStringLiteral("title"));
    cardLayout()->addWidget(heading);
    m_model->setRows(HomeArticleListModel::all(categories));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ActionRowDelegate(QStringLiteral("article"), QString(),
                                                  ActionRowDelegate::Tone::Danger, dark, m_list));
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Room for one to five rows of 48 pixels plus 4: three articles give 148, nine give 244, and
    // the list scrolls beyond that.
    m_list->setMinimumHeight(std::min(5, std::max(1, m_model->rowCount())) * 48 + 4);
    m_list->setAccessibleName(texts.wiInfoChooseArticle());
    connect(m_list, &QListView::activated, this, [this](const QModelIndex &index) {
        // The code is set before accept(), since `choose` reads it as soon as exec() returns.
        m_chosen = index.data(HomeArticleListModel::CodeRole).toString();
        accept();
    });
    cardLayout()->addWidget(m_list);
    auto *empty = new QLabel(texts.wiInfoNoArticles(), card());
    empty->setWordWrap(true);
    empty->setProperty("role", QStringLiteral("muted"));
    empty->setVisible(m_model->rowCount() == 0);
    m_list->setVisible(m_model->rowCount() > 0);
    cardLayout()->addWidget(empty);
    auto *cancel = new QPushButton(texts.wiInfoCancel(), card());
    cancel->setProperty("role", QStringLiteral("text"));
    // Buttons in a dialog are auto-default, so Enter in the list could otherwise also press
    // Cancel.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    cardLayout()->addWidget(cancel, 0, Qt::AlignTrailing);
    // With the first row current and focused, Enter can choose at once; an empty list has no row
    // to select.
    if (m_model->rowCount() > 0) {
        m_list->setCurrentIndex(m_model->index(0));
        m_list->setFocus();
    }
}

std::optional<QString> ArticleChooserDialog::choose(QWidget *parent, const QList<HelpCat> &categories,
                                                    const AppLocalizations &texts, bool dark) {
    ArticleChooserDialog dialog(categories, texts, dark, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
}

} // namespace nuvaro
