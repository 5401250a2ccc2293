/*
 * Runs a dialog in which a department's operators are ticked one by one or all together. m_choice
 * alone holds the ticks: a click or the Space key changes it first, and redraw then copies it to
 * both the list and the box for all. result puts the choice into a copy of the department, and
 * choose returns that copy only when the dialog was accepted.
 */
#include "ui/departements/departement_operators_screen.h"

#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"
#include "ui/pickers/membership_delegate.h"
#include "ui/pickers/membership_list_model.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kNarrowScreen = 948;
constexpr int kAllBox = 24;

QStringList memberAus(const QList<Di> &memberships) {
    QStringList aus;
    for (const Di &membership : memberships)
        aus.append(membership.opAu);
    return aus;
}

} // namespace

// m_choice reads the partners from m_team, not from the moved parameter; this relies on m_team
// being declared first.
DepartementOperatorsScreen::DepartementOperatorsScreen(UiContext &context, Team team,
                                                       const QList<Di> &memberships, bool dark,
                                                       QWidget *parent)
    : OverlayDialog(parent, true)
    , m_team(std::move(team))
    , m_choice(m_team.partners, memberAus(memberships))
    , m_dark(dark) {
    const AppLocalizations &texts = context.texts();
    const QSize screen = parent ? parent->window()->size() : QSize(1000, 800);
    // A window 900 wide gives a card of 880. From 948 on the card is 840 narrower than the window
    // but at least 400, so 1000 gives 400 and 1400 gives 560.
    card()->setFixedWidth(screen.width() < kNarrowScreen ? screen.width() - 20
                                                         : std::max(400, screen.width() - 840));
    m_all = new QCheckBox(texts.depSelectAll(), card());
    m_all->setObjectName(QStringLiteral("depSelectAll"));
    // Its box is drawn like the rows' boxes (see redraw): the style's own would be small and faint.
    m_all->setStyleSheet(
        QStringLiteral("QCheckBox { spacing: 0px; } QCheckBox::indicator { width: 0px; height: 0px; }"));
    m_all->setIconSize(QSize(kAllBox, kAllBox));
    // clicked comes only from the user. redraw calls setChecked, which emits toggled, so listening
    // to toggled would run toggleAll again from inside redraw.
    connect(m_all, &QCheckBox::clicked, this, [this] {
        m_choice.toggleAll();
        redraw();
    });
    cardLayout()->addWidget(m_all);
    const QUrl base = context.app().config().serviceBaseAddress;
    m_model = new MembershipListModel(base, this);
    m_model->setRows(memberships);
    m_list = new QListView(card());
    m_list->setModel(m_model);
    // A view does not own its delegate, so the list is passed as the delegate's parent to delete
    // it.
    m_list->setItemDelegate(
        new MembershipDelegate(MembershipDelegate::Ending::CheckBox, {}, context.pictures(),
                               servicePicture(base, QStringLiteral("none")), dark, m_list));
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Counts 75 per row, for at least one row, up to the window height less 260. At a height of
    // 800, three rows ask for 225, while ten would need 750 and get 540; the rest scrolls.
    m_list->setMinimumHeight(std::min(screen.height() - 260, std::max(1, m_model->rowCount()) * 75));
    m_list->setAccessibleName(texts.depSelectOperators());
    connect(m_list, &QListView::clicked, this, &DepartementOperatorsScreen::toggle);
    // Limited to the list's own focus, so Space still presses the box for all or OK when one of
    // those has it.
    auto *space = new QShortcut(QKeySequence(Qt::Key_Space), m_list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(space, &QShortcut::activated, this, [this] { toggle(m_list->currentIndex()); });
    // Pictures can arrive after the rows are drawn; the list then paints again.
    connect(&context.pictures(), &PictureCache::ready, m_list->viewport(), qOverload<>(&QWidget::update));
    cardLayout()->addWidget(m_list, 1);
    auto *ok = new QPushButton(texts.depOk(), card());
    ok->setObjectName(QStringLiteral("depOperatorsOk"));
    ok->setProperty("role", QStringLiteral("filled"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    cardLayout()->addWidget(ok);
    redraw();
    m_list->setFocus();
    // Gives Space a row to act on at once.
    if (m_model->rowCount() > 0) m_list->setCurrentIndex(m_model->index(0));
}

void DepartementOperatorsScreen::toggle(const QModelIndex &index) {
    // Space in a list without a current row ends here.
    if (!index.isValid()) return;
    m_choice.toggle(index.data(MembershipListModel::OpAuRole).toString());
    redraw();
}

void DepartementOperatorsScreen::redraw() {
    const Theme theme = Theme::forMode(m_dark);
    // The indicator has no size, so the icon below is what is seen; the checked state is still
    // kept in step for whatever reads it from the control.
    m_all->setChecked(m_choice.all());
    m_all->setIcon(m_choice.all()
                       ? materialIcon(QStringLiteral("check_box"), theme.primary(), kAllBox)
                       : materialIcon(QStringLiteral("check_box_outline_blank"), theme.mutedText(), kAllBox));
    m_model->setChecked(m_choice.all(), m_choice.chosen());
}

Team DepartementOperatorsScreen::result() const {
    Team chosen = m_team;
    chosen.partners = m_choice.partners();
    return chosen;
}

std::optional<Team> DepartementOperatorsScreen::choose(UiContext &context, QWidget *parent, const Team &team,
                                                       const QList<Di> &memberships, bool dark) {
    DepartementOperatorsScreen chooser(context, team, memberships, dark, parent);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    return chooser.result();
}

} // namespace nuvaro
