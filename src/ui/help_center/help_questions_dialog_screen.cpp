/*
 * Lets the operator pick an article of one category, or start a new one, as a modal question. pick
 * runs the dialog; choose and addNew each fill m_chosen and then accept, and closing it otherwise
 * gives no answer. Nothing is stored here: the answer is a copy that the caller works with.
 */
#include "ui/help_center/help_questions_dialog_screen.h"

#include "core/l10n/app_localizations.h"
#include "core/random_code.h"
#include "ui/help_center/article_list_model.h"
#include "ui/utils/action_row_delegate.h"
#include "ui/utils/form_parts.h"
#include "ui/utils/notice_box.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

// Taken off the window's height: a window 700 high gives a panel of 660.
constexpr int kBelowWindow = 40;

} // namespace

HelpQuestionsDialogScreen::HelpQuestionsDialogScreen(UiContext &context, const HelpCat &category, bool attach,
                                                     bool dark, QWidget *parent)
    : PanelDialog(parent, windowSize(parent).height() - kBelowWindow, category.title,
                  context.texts().hcClose(), dark)
    , m_model(new ArticleListModel(this))
    , m_list(new QListView(card())) {
    const AppLocalizations &texts = context.texts();
    if (attach) {
        cardLayout()->addWidget(new NoticeBox(QStringLiteral("info"), texts.hcAttachBanner(),
                                              Theme::forMode(dark).primary(), card()));
    }
    m_model->setRows(category.questions);
    m_list->setObjectName(QStringLiteral("hcArticles"));
    m_list->setModel(m_model);
    // The view does not own its delegate, so the list is passed as the parent that deletes it.
    m_list->setItemDelegate(new ActionRowDelegate(QStringLiteral("article"), texts.hcMore(),
                                                  ActionRowDelegate::Tone::Primary, dark, m_list));
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAccessibleName(category.title);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) { choose(index.row()); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex &index) { choose(index.row()); });
    cardLayout()->addWidget(m_list, 1);
    auto *empty = new QLabel(texts.hcEmpty(), card());
    empty->setProperty("role", QStringLiteral("muted"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    cardLayout()->addWidget(empty, 1);
    const bool none = m_model->rowCount() == 0;
    empty->setVisible(none);
    m_list->setVisible(!none);
    m_add = textButton(texts.hcAddArticle(), QStringLiteral("hcAddArticle"), card());
    // The button is built in attach mode too and merely hidden, so addButton() is valid in both
    // modes.
    m_add->setVisible(!attach);
    connect(m_add, &QPushButton::clicked, this, &HelpQuestionsDialogScreen::addNew);
    cardLayout()->addWidget(m_add, 0, Qt::AlignHCenter);
    if (none) {
        m_add->setFocus();
    } else {
        m_list->setCurrentIndex(m_model->index(0));
        m_list->setFocus();
    }
}

// Rows outside the model are ignored. m_chosen is set before accept(), because accept() ends the
// exec() after which pick reads it.
void HelpQuestionsDialogScreen::choose(int row) {
    if (row < 0 || row >= m_model->rowCount()) return;
    m_chosen = m_model->row(row);
    accept();
}

// Only the code is filled in; the title and the elements stay empty. The article is not added to
// the model or the category, so leaving the maker without submitting leaves no trace of it.
void HelpQuestionsDialogScreen::addNew() {
    HelpQustion article;
    article.code = generateCode(10);
    m_chosen = article;
    accept();
}

// The dialog lives on the stack and chosen() returns a reference into it; returning by value makes
// the copy before the dialog is destroyed.
std::optional<HelpQustion> HelpQuestionsDialogScreen::pick(UiContext &context, QWidget *parent,
                                                           const HelpCat &category, bool attach, bool dark) {
    HelpQuestionsDialogScreen dialog(context, category, attach, dark, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
}

} // namespace nuvaro
