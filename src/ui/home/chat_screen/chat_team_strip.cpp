/*
 * Rebuilds the row of tabs from scratch whenever the teams, the shown team or the seen map differ
 * from the last call. Each tab emits its own team when clicked. The strip does not switch teams
 * itself: the mark moves when setTeams() is called with another shown code.
 */
#include "ui/home/chat_screen/chat_team_strip.h"

#include "ui/utils/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace nuvaro {
namespace {

// A tab that can carry the unseen dot in its corner.
class TeamTab : public QToolButton {
public:
    TeamTab(bool unseen, QWidget *parent)
        : QToolButton(parent)
        , m_unseen(unseen) {}

protected:
    void paintEvent(QPaintEvent *event) override {
        QToolButton::paintEvent(event);
        if (!m_unseen) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::forMode(false).danger());
        // The centre lies 8 pixels from the top and from the trailing edge, so the dot changes
        // sides in right-to-left layouts.
        painter.drawEllipse(QPoint(layoutDirection() == Qt::RightToLeft ? 8 : width() - 8, 8), 4, 4);
    }

private:
    bool m_unseen;
};

} // namespace

ChatTeamStrip::ChatTeamStrip(bool dark, QWidget *parent)
    : QWidget(parent)
    , m_dark(dark)
    , m_row(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("chatTeams"));
    m_row->setContentsMargins(8, 4, 8, 4);
    m_row->setSpacing(6);
}

QList<QWidget *> ChatTeamStrip::tabs() const {
    QList<QWidget *> found;
    // The closing stretch is a layout item without a widget, so it is left out.
    for (int at = 0; at < m_row->count(); ++at) {
        if (QWidget *tab = m_row->itemAt(at)->widget()) found.append(tab);
    }
    return found;
}

void ChatTeamStrip::setTeams(const QList<Team> &teams, const QString &shown,
                             const QMap<QString, bool> &seen) {
    if (teams == m_teams && shown == m_shown && seen == m_seen) return;
    m_teams = teams;
    m_shown = shown;
    m_seen = seen;
    // takeAt() hands over only the layout item, so the tab is deleted separately. For the stretch
    // widget() is null, and deleting null does nothing.
    while (QLayoutItem *item = m_row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // With fewer than two teams there is nothing to choose, so the strip hides.
    setVisible(teams.size() >= 2);
    const Theme theme = Theme::forMode(m_dark);
    for (const Team &team : teams) {
        // A team missing from the map counts as seen and gets no dot.
        const bool unseen = !seen.value(team.code, true);
        auto *tab = new TeamTab(unseen, this);
        tab->setObjectName(QStringLiteral("team-") + team.code);
        tab->setText(team.image + u' ' + team.title);
        tab->setCheckable(true);
        tab->setChecked(team.code == shown);
        tab->setCursor(Qt::PointingHandCursor);
        const QString background = team.code == shown ? cssColor(theme.primary())
                                   : unseen           ? cssColor(theme.pressed())
                                                      : QStringLiteral("transparent");
        const QString ink = team.code == shown ? QStringLiteral("white") : cssColor(theme.text());
        tab->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border: 1px solid %3; "
                                          "border-radius: 14px; padding: 4px 12px; }")
                               .arg(background, ink, cssColor(theme.border())));
        // The team is captured by value, so the tab does not depend on the caller's list after
        // this call.
        connect(tab, &QToolButton::clicked, this, [this, team] { Q_EMIT chosen(team); });
        m_row->addWidget(tab);
    }
    m_row->addStretch(1);
}

} // namespace nuvaro
