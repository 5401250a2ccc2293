/*
 * Edits an article as an ordered list of elements and reports the outcome through signals; nothing
 * is stored here. m_elements is the working copy and the model mirrors it for the view: every
 * change builds a new list and passes it to setElements(), which updates both. Rows from the view
 * serve as indexes into m_elements, so the two must keep the same order. Work that waits for a
 * dialog goes by an element's code afterwards, since rows may have shifted meanwhile.
 */
#include "ui/help_center/article_maker_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/help_center/article_element_delegate.h"
#include "ui/help_center/article_element_model.h"
#include "ui/help_center/article_element_painting.h"
#include "ui/help_center/article_mediare_dialog.h"
#include "ui/help_center/article_text_dialog.h"
#include "ui/help_center/delete_question.h"
#include "ui/help_center/help_center_edits.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/reorder_list_view.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kContentWidth = 550;

// `type` is the string stored in a new element and compared when it is drawn or edited, `icon` a
// material icon name, and `label` the menu text.
struct ElementKind {
    QString type;
    QString icon;
    QString label;
};

// The order here is the order of the menu. The type strings must match those the delegate and the
// painting functions compare with.
QList<ElementKind> elementKinds(const AppLocalizations &texts) {
    return {{QStringLiteral("title"), QStringLiteral("title"), texts.elTitle()},
            {QStringLiteral("paragraph"), QStringLiteral("notes"), texts.elParagraph()},
            {QStringLiteral("picture"), QStringLiteral("image"), texts.elPicture()},
            {QStringLiteral("video"), QStringLiteral("movie"), texts.elVideo()},
            {QStringLiteral("aparat"), QStringLiteral("smart_display"), texts.elAparat()}};
}

} // namespace

ArticleMakerScreen::ArticleMakerScreen(UiContext &context, Setup setup, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_elements(m_setup.elements) {
    // An article without elements starts with an empty title, so that there is a first row to
    // select and submit() has a first element to check. It also counts as new, whatever the caller
    // said, which hides the delete button.
    if (m_elements.isEmpty()) {
        m_elements.append(help_center_edits::newElement(QStringLiteral("title")));
        m_setup.exists = false;
    }
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame =
        buildSettingsFrame(this, texts.artMakerTitle(), QString(), QString(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &ArticleMakerScreen::closeRequested);
    QWidget *content = buildContent();
    frame.pages->addWidget(content);
    frame.pages->setCurrentWidget(content);
    // Only now do the list and its model exist; buildContent() creates them without rows.
    setElements(m_elements);
    m_list->setCurrentIndex(m_model->index(0));
    m_list->setFocus();
}

QWidget *ArticleMakerScreen::buildContent() {
    const AppLocalizations &texts = m_context.texts();
    const Theme theme = Theme::forMode(m_setup.dark);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 12, 0, 16);
    column->setSpacing(10);
    m_model = new ArticleElementModel(this);
    m_list = new ReorderListView(page);
    m_list->setObjectName(QStringLiteral("artElements"));
    m_list->setModel(m_model);
    auto *delegate = new ArticleElementDelegate(texts, m_context.pictures(), m_setup.dark, m_list);
    m_list->setItemDelegate(delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // Elements are edited in dialogs, so the view must not open an editor inside the row.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setResizeMode(QListView::Adjust); // wrapped text takes new heights as the width changes
    m_list->setAccessibleName(texts.artMakerTitle());
    connect(delegate, &ArticleElementDelegate::editRequested, this,
            [this](const QModelIndex &index) { edit(index.row()); });
    connect(delegate, &ArticleElementDelegate::deleteRequested, this,
            [this](const QModelIndex &index) { remove(index.row()); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex &index) { edit(index.row()); });
    connect(m_list, &ReorderListView::moveRequested, this, &ArticleMakerScreen::move);
    // The shortcut works only while the list itself has the focus. With no current row it passes
    // -1, which remove() turns away.
    auto *removeKey = new QShortcut(QKeySequence::Delete, m_list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this, [this] { remove(m_list->currentIndex().row()); });
    column->addWidget(m_list, 1);

    m_add = new QPushButton(page);
    m_add->setObjectName(QStringLiteral("artAddElement"));
    m_add->setIcon(materialIcon(QStringLiteral("add"), theme.onPrimary(), 24));
    m_add->setIconSize({24, 24});
    m_add->setProperty("role", QStringLiteral("filled"));
    m_add->setFixedSize(46, 46);
    m_add->setStyleSheet(QStringLiteral("QPushButton::menu-indicator { image: none; width: 0; }"));
    m_add->setAccessibleName(texts.artAddElement());
    m_add->setToolTip(texts.artAddElement());
    m_add->setAutoDefault(false);
    m_typeMenu = new QMenu(m_add);
    for (const ElementKind &kind : elementKinds(texts)) {
        QAction *action = m_typeMenu->addAction(materialIcon(kind.icon, theme.primary(), 18), kind.label);
        action->setData(kind.type);
        // The type is captured by value, because `kind` refers to a temporary list that is gone
        // after the loop.
        connect(action, &QAction::triggered, this, [this, type = kind.type] { append(type); });
    }
    m_add->setMenu(m_typeMenu);
    // The button stands after the last element; while a row is dragged it would be a misleading target.
    connect(m_list, &ReorderListView::draggingChanged, m_add,
            [this](bool dragging) { m_add->setHidden(dragging); });
    column->addWidget(m_add, 0, Qt::AlignHCenter);

    m_submit = new QPushButton(texts.artSubmit(), page);
    m_submit->setObjectName(QStringLiteral("artSubmit"));
    m_submit->setProperty("role", QStringLiteral("filled"));
    m_submit->setMinimumHeight(46);
    m_submit->setAutoDefault(false);
    connect(m_submit, &QPushButton::clicked, this, &ArticleMakerScreen::submit);
    column->addWidget(m_submit);
    m_delete = new QPushButton(texts.artDeleteArticle(), page);
    m_delete->setObjectName(QStringLiteral("artDeleteArticle"));
    m_delete->setProperty("role", QStringLiteral("danger"));
    m_delete->setMinimumHeight(40);
    m_delete->setAutoDefault(false);
    m_delete->setVisible(m_setup.exists);
    connect(m_delete, &QPushButton::clicked, this, &ArticleMakerScreen::deleteArticle);
    column->addWidget(m_delete);
    return centeredColumn(page, kContentWidth, this);
}

// The one way to change the elements after construction. Setting just one of the two lists would
// let a row in the view stand for a different element here.
void ArticleMakerScreen::setElements(QList<HelpElement> elements) {
    m_elements = std::move(elements);
    m_model->setRows(m_elements);
}

// The new element goes to the end and becomes the current row, so that it is in sight and ready to
// edit even in a long article.
void ArticleMakerScreen::append(const QString &type) {
    QList<HelpElement> grown = m_elements;
    grown.append(help_center_edits::newElement(type));
    setElements(std::move(grown));
    const QModelIndex added = m_model->index(m_model->rowCount() - 1);
    m_list->setCurrentIndex(added);
    m_list->scrollTo(added);
}

void ArticleMakerScreen::edit(int row) {
    if (row < 0 || row >= m_elements.size()) return;
    // A copy, since m_elements may be replaced while the dialog is open.
    const HelpElement element = m_elements.at(row);
    const QPointer<ArticleMakerScreen> alive(this); // the dialogs run their own event loop
    const std::optional<QString> text =
        article_element_painting::isText(element.type)
            ? ArticleTextDialog::edit(m_context, this, element, m_setup.dark)
            : ArticleMediareDialog::edit(m_context, this, element, m_setup.dark);
    // `alive` is tested before any member is touched. No text means that there is nothing to
    // change.
    if (!alive || !text) return;
    QList<HelpElement> changed = m_elements;
    // Looks the element up again by its code, as the row number may be out of date by now. If it
    // was removed in the meantime, the edit is dropped.
    const auto held = std::find_if(changed.begin(), changed.end(),
                                   [&element](const HelpElement &each) { return each.code == element.code; });
    if (held == changed.end()) return;
    held->data = *text;
    setElements(std::move(changed));
}

void ArticleMakerScreen::remove(int row) {
    // Turns away row 0, which has to stay, along with -1 for no current row.
    if (row <= 0 || row >= m_elements.size()) return;
    const QString code = m_elements.at(row).code;
    const QPointer<ArticleMakerScreen> alive(this);
    if (!confirmHelpDelete(this, m_context.texts()) || !alive) return;
    QList<HelpElement> left = m_elements;
    // Goes by the code taken before the dialog opened, so a list that changed during the question
    // does not lose the wrong element.
    left.removeIf([&code](const HelpElement &each) { return each.code == code; });
    setElements(std::move(left));
}

void ArticleMakerScreen::move(int from, int dropAt) {
    // value() gives a default element for a row out of range, where at() would assert or read past
    // the end.
    const QString code = m_elements.value(from).code;
    setElements(help_center_edits::movedElement(m_elements, from, dropAt));
    // The selection follows the moved element. Its new row is found by code instead of being
    // worked out from `dropAt`, so this holds however movedElement() places it.
    for (int row = 0; row < m_elements.size(); ++row) {
        if (m_elements.at(row).code == code) m_list->setCurrentIndex(m_model->index(row));
    }
}

void ArticleMakerScreen::submit() {
    const AppLocalizations &texts = m_context.texts();
    // first() needs a list that is not empty: the constructor adds a title when none is given, and
    // remove() refuses row 0. A title of only spaces is refused like an empty one.
    if (m_elements.first().data.trimmed().isEmpty()) {
        oneBtnDialog(this, texts.artError(), texts.artEnterTitle(), texts.artOk());
        return;
    }
    // The elements go out before the request to close, since whoever handles that request may
    // destroy the screen.
    Q_EMIT submitted(m_elements);
    Q_EMIT closeRequested();
}

void ArticleMakerScreen::deleteArticle() {
    if (!m_setup.exists) return;
    const QPointer<ArticleMakerScreen> alive(this);
    // After the question the screen may be gone, so nothing is emitted unless it is still alive.
    // As in submit(), the result is announced before the close.
    if (!confirmHelpDelete(this, m_context.texts()) || !alive) return;
    Q_EMIT deleted();
    Q_EMIT closeRequested();
}

void ArticleMakerScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event keeps Escape from travelling on to a parent widget, which might act
        // on it as well.
        event->accept();
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
