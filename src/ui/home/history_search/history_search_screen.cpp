/*
 * Builds the history search dialog and fills it from the search's states. Typing adds an event to
 * the bloc, whose stateChanged leads to showState, and that turns m_pages to the list or to a
 * notice. Up, Down and Enter pressed in the field or the list pass through eventFilter, so the
 * selection can move while the field keeps the focus. Choosing a message emits messageChosen and
 * accepts the dialog. Without a bloc the states come from callers of showState.
 */
#include "ui/home/history_search/history_search_screen.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "core/relative_time.h"
#include "ui/home/history_search/bloc/history_search_bloc.h"
#include "ui/home/history_search/history_search_delegate.h"
#include "ui/home/history_search/history_search_model.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 520;
constexpr int kNoticeIconSize = 48;

} // namespace

HistorySearchScreen::HistorySearchScreen(UiContext &context, bool dark, QWidget *parent,
                                         std::shared_ptr<HistorySearchBloc> bloc)
    : QDialog(parent)
    , m_context(context)
    , m_dark(dark)
    , m_bloc(std::move(bloc)) {
    const AppLocalizations &texts = context.texts();
    const Theme theme = Theme::forMode(dark);
    setWindowTitle(texts.historySearchTitle());
    setObjectName(QStringLiteral("historySearch"));
    resize(kWidth, kHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);

    m_field = new QLineEdit(this);
    m_field->setFixedHeight(50);
    m_field->setPlaceholderText(texts.historySearchPlaceholder());
    m_field->setAccessibleName(texts.historySearchTitle());
    // The field's own buttons are named, so a screen reader never meets a nameless one.
    QAction *lens =
        m_field->addAction(materialIcon(QStringLiteral("search"), theme.mutedText(), 18), QLineEdit::LeadingPosition);
    lens->setText(texts.historySearchTitle());
    QAction *clear =
        m_field->addAction(materialIcon(QStringLiteral("close"), theme.mutedText(), 18), QLineEdit::TrailingPosition);
    clear->setText(texts.convClearSearch());
    // The field starts empty and textChanged has not fired yet, so the first state is set by hand.
    clear->setVisible(false);
    connect(clear, &QAction::triggered, m_field, &QLineEdit::clear);
    connect(m_field, &QLineEdit::textChanged, clear, [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });
    m_field->installEventFilter(this);
    layout->addWidget(m_field);

    m_pages = new QStackedWidget(this);
    auto *noticePage = new QWidget(m_pages);
    auto *noticeLayout = new QVBoxLayout(noticePage);
    noticeLayout->addStretch();
    m_noticeIcon = new QLabel(noticePage);
    m_noticeIcon->setAlignment(Qt::AlignCenter);
    noticeLayout->addWidget(m_noticeIcon);
    m_notice = new QLabel(noticePage);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(QStringLiteral("color: %1;").arg(theme.mutedText().name()));
    noticeLayout->addWidget(m_notice);
    noticeLayout->addStretch();
    // Has to be the first page added: showNotice and shownNotice know it as index 0.
    m_pages->addWidget(noticePage);

    m_model = new HistorySearchModel(this);
    m_list = new QListView(m_pages);
    m_list->setModel(m_model);
    // The list is made its parent because setItemDelegate does not take ownership.
    m_list->setItemDelegate(new HistorySearchDelegate(texts, dark, [] { return currentTimeMs(); }, m_list));
    // Headings are 36 pixels high and messages 44, so the height of one row cannot stand for the
    // others.
    m_list->setUniformItemSizes(false);
    m_list->setMouseTracking(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrows move through the messages from the field as from the list; Tab goes from one to the other.
    m_list->installEventFilter(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setAccessibleName(texts.historySearchTitle());
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) { openRow(index.row()); });
    m_pages->addWidget(m_list);
    layout->addWidget(m_pages, 1);
    auto *close = new QPushButton(texts.historySearchClose(), this);
    close->setProperty("role", QStringLiteral("text"));
    // Push buttons in a dialog are auto-default by themselves, and Enter here is meant for the
    // chosen message, not for closing.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close, 0, Qt::AlignTrailing);

    if (m_bloc) {
        connect(m_bloc.get(), &BlocBase::stateChanged, this, &HistorySearchScreen::onState);
        connect(m_field, &QLineEdit::textChanged, this,
                [this](const QString &text) { m_bloc->add(HistorySearchQueryChanged{text}); });
    }
    // Comes after the widgets are built, because showNotice uses the model, both labels and the
    // pages.
    showState(HistorySearchIdle{});
    m_field->setFocus();
}

HistorySearchScreen::~HistorySearchScreen() {
    // The bloc is shared, so dropping this pointer alone need not end its work.
    if (m_bloc) m_bloc->close();
}

void HistorySearchScreen::onState() {
    showState(m_bloc->state());
}

void HistorySearchScreen::showState(const HistorySearchState &state) {
    const AppLocalizations &texts = m_context.texts();
    std::visit(
        [&](const auto &shown) {
            using T = std::decay_t<decltype(shown)>;
            if constexpr (std::is_same_v<T, HistorySearchIdle>) {
                showNotice(QStringLiteral("manage_search"), texts.historySearchEmpty());
            } else if constexpr (std::is_same_v<T, HistorySearchNothingFound>) {
                showNotice(QStringLiteral("search_off"), texts.historySearchNoResults());
            } else if constexpr (std::is_same_v<T, HistorySearchUnavailable>) {
                showNotice(QStringLiteral("block"), texts.historySearchUnavailable());
            } else if constexpr (std::is_same_v<T, HistorySearchFailed>) {
                showNotice(QStringLiteral("error_outline"), texts.historySearchFailed());
            } else {
                // Only HistorySearchFound reaches this branch; a state type added to the variant
                // without groups would fail to compile here. The groups are copied because the
                // state is const and unnamed visitors are given a text below.
                QList<HistorySearchGroup> groups = shown.groups;
                for (HistorySearchGroup &group : groups) {
                    if (group.name.isEmpty()) group.name = texts.convUnknownVisitor();
                }
                m_model->show(shown.query, std::move(groups));
                m_pages->setCurrentWidget(m_list);
                // The model's reset dropped the current index. The first message, row 1 under its
                // heading, becomes current so that Enter can open it right away.
                const int first = m_model->messageRowFrom(-1, 1);
                if (first >= 0) m_list->setCurrentIndex(m_model->index(first));
                // Making row 1 current may scroll its heading out of view; this brings it back.
                m_list->scrollToTop();
            }
        },
        state);
}

void HistorySearchScreen::showNotice(const QString &icon, const QString &text) {
    // Enter still reaches openRow while a notice is shown, so old results must not stay in the
    // model, or a hidden message could be opened.
    m_model->clear();
    m_noticeIcon->setPixmap(
        materialIcon(icon, Theme::forMode(m_dark).mutedText(), kNoticeIconSize).pixmap(kNoticeIconSize));
    m_notice->setText(text);
    m_pages->setCurrentIndex(0);
}

QString HistorySearchScreen::shownNotice() const {
    return m_pages->currentIndex() == 0 ? m_notice->text() : QString();
}

bool HistorySearchScreen::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == m_field || watched == m_list) && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Down:
            // Returning true keeps the key from the widget itself; otherwise the list would also
            // move by its own rules.
            moveSelection(+1);
            return true;
        case Qt::Key_Up:
            moveSelection(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Without a current index the row is -1, for which openRow does nothing.
            openRow(m_list->currentIndex().row());
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void HistorySearchScreen::moveSelection(int step) {
    // With nothing current the row is -1: Down finds the first message and Up finds none. From row
    // 1, Up meets only the heading at 0, so the selection stays.
    const int row = m_model->messageRowFrom(m_list->currentIndex().row(), step);
    if (row < 0) return;
    m_list->setCurrentIndex(m_model->index(row));
    m_list->scrollTo(m_model->index(row));
}

void HistorySearchScreen::openRow(int row) {
    const HistoryHit *hit = m_model->hitAt(row);
    if (!hit) return;
    // Group and hit are copied before the signal, since a slot that changes the model would leave
    // the pointers into it dangling.
    const HistorySearchGroup group = *m_model->groupAt(row);
    const HistoryHit chosen = *hit;
    Q_EMIT messageChosen(group, chosen);
    accept();
}

} // namespace nuvaro
