#include "ui/departements/emoji_wheel_dialog.h"

#include "core/l10n/app_localizations.h"
#include "ui/departements/team_list_edits.h"

#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace nuvaro {

EmojiWheelDialog::EmojiWheelDialog(const QString &current, const AppLocalizations &texts, QWidget *parent)
    : OverlayDialog(parent, true)
    , m_wheel(new QListView(card())) {
    card()->setFixedWidth(280);
    auto *heading = new QLabel(texts.depChangeEmoji(), card());
    heading->setProperty("role", QStringLiteral("title"));
    cardLayout()->addWidget(heading);
    auto *model = new QStringListModel(teamEmojis(), this);
    m_wheel->setModel(model);
    m_wheel->setFixedHeight(250);
    m_wheel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_wheel->setFrameShape(QFrame::NoFrame);
    m_wheel->setAccessibleName(texts.depChangeEmoji());
    QFont big = m_wheel->font();
    big.setPixelSize(30);
    m_wheel->setFont(big);
    m_wheel->setStyleSheet(
        QStringLiteral("QListView { background: transparent; } QListView::item { padding: 6px; }"));
    const int at = std::max<qsizetype>(0, teamEmojis().indexOf(current));
    m_wheel->setCurrentIndex(model->index(int(at)));
    m_wheel->scrollTo(model->index(int(at)), QAbstractItemView::PositionAtCenter);
    connect(m_wheel->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) { Q_EMIT emojiChosen(index.data().toString()); });
    for (int row = 0; row < model->rowCount(); ++row)
        model->setData(model->index(row), Qt::AlignCenter, Qt::TextAlignmentRole);
    cardLayout()->addWidget(m_wheel);
    auto *ok = new QPushButton(texts.depOk(), card());
    ok->setProperty("role", QStringLiteral("text"));
    ok->setProperty("emphasis", true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_wheel, &QListView::activated, this, &QDialog::accept);
    cardLayout()->addWidget(ok, 0, Qt::AlignTrailing);
    m_wheel->setFocus();
}

} // namespace nuvaro
