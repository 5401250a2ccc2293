/*
 * Lists teamEmojis() in one column and sends emojiChosen whenever the current row changes, so the
 * caller hears of a pick while the dialog is still open. OK and activating a row only accept the
 * dialog; neither sends an emoji.
 */
#include "ui/departements/emoji_wheel_dialog.h"

#include "core/l10n/app_localizations.h"
#include "ui/departements/team_delegate.h"
#include "ui/departements/team_list_edits.h"

#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvaro {

EmojiWheelDialog::EmojiWheelDialog(const QString &current, const AppLocalizations &texts, QWidget *parent)
    : OverlayDialog(parent, true)
    , m_wheel(new QListView(card())) {
    card()->setFixedWidth(280);
    auto *heading = new QLabel(texts.depChangeEmoji(), card());
    heading->setProperty("role", QStringLiteral("title"));
    cardLayout()->addWidget(heading);
    // Items that hold their own alignment: each emoji stands in the middle of the wheel.
    auto *model = new QStandardItemModel(this);
    for (const QString &emoji : teamEmojis()) {
        auto *item = new QStandardItem(emoji);
        item->setTextAlignment(Qt::AlignCenter);
        item->setEditable(false);
        model->appendRow(item);
    }
    m_wheel->setModel(model);
    m_wheel->setFixedHeight(250);
    m_wheel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_wheel->setFrameShape(QFrame::NoFrame);
    m_wheel->setAccessibleName(texts.depChangeEmoji());
    m_wheel->setStyleSheet(
        QStringLiteral("QListView { background: transparent; %1 } QListView::item { padding: 6px; }")
            .arg(TeamDelegate::emojiStyle(30)));
    // An emoji not in the list gives -1, which becomes row 0. That first row is marked but not
    // reported, so the caller keeps its own emoji until the wheel is turned.
    const int at = std::max<qsizetype>(0, teamEmojis().indexOf(current));
    m_wheel->setCurrentIndex(model->index(int(at), 0));
    // Centred once the wheel has its height: before that the view cannot tell where the middle is.
    QTimer::singleShot(0, m_wheel, [this] {
        m_wheel->scrollTo(m_wheel->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
    // Has to follow setModel(), which gives the view its selection model, and setCurrentIndex(),
    // or opening the dialog would already count as a pick.
    connect(m_wheel->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) { Q_EMIT emojiChosen(index.data().toString()); });
    cardLayout()->addWidget(m_wheel);
    auto *ok = new QPushButton(texts.depOk(), card());
    ok->setProperty("role", QStringLiteral("text"));
    ok->setProperty("emphasis", true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Enter on a row closes the dialog as OK does; the row was reported when it became current.
    connect(m_wheel, &QListView::activated, this, &QDialog::accept);
    cardLayout()->addWidget(ok, 0, Qt::AlignTrailing);
    m_wheel->setFocus();
}

} // namespace nuvaro
