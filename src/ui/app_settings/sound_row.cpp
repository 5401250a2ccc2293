/*
 * A button laid out from labels that shows one chosen sound and opens a menu to pick another. A
 * pick is only announced through soundChosen; the row keeps its old sound until its owner calls
 * setSound.
 */
#include "ui/app_settings/sound_row.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/theme.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace nuvaro {
namespace {

// The labels lie on top of the button, so they let the mouse through; otherwise they could keep
// clicks and hovering from it.
QLabel *passiveLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

SoundRow::SoundRow(const QString &label, const AppLocalizations &texts, bool dark, QWidget *parent)
    : QPushButton(parent)
    , m_texts(texts)
    , m_current(passiveLabel(QString(), this)) {
    setProperty("role", QStringLiteral("row"));
    // The button has no text of its own, so screen readers get the label as its name and, from
    // setSound, the current sound as its description.
    setAccessibleName(label);
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(46);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    auto *title = passiveLabel(label, this);
    title->setWordWrap(true);
    row->addWidget(title, 1);
    m_current->setProperty("role", QStringLiteral("muted"));
    row->addWidget(m_current);
    auto *edit = passiveLabel(texts.appsEdit(), this);
    edit->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(Theme::forMode(dark).primary())));
    row->addSpacing(12);
    row->addWidget(edit);
    connect(this, &QPushButton::clicked, this, &SoundRow::openChoices);
    setSound(kSilent);
}

QString SoundRow::soundName(int sound, const AppLocalizations &texts) {
    // Sounds are stored from 0 but named from 1: 0 becomes number 1 and 25 number 26.
    return sound == kSilent ? texts.appsSilent() : texts.appsSoundNumber().arg(sound + 1);
}

void SoundRow::setSound(int sound) {
    m_sound = sound;
    m_current->setText(soundName(sound, m_texts));
    setAccessibleDescription(m_current->text());
}

QString SoundRow::soundText() const {
    return m_current->text();
}

void SoundRow::openChoices() {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("soundChoices"));
    auto *group = new QActionGroup(&menu);
    QList<int> values{kSilent};
    for (int sound = 0; sound < kSounds; ++sound)
        values.append(sound);
    for (int value : values) {
        QAction *action = menu.addAction(soundName(value, m_texts));
        action->setCheckable(true);
        action->setChecked(value == m_sound);
        action->setData(value);
        group->addAction(action);
        // Puts the keyboard on the current sound, so the arrow keys start from there.
        if (value == m_sound) menu.setActiveAction(action);
    }
    // A right-to-left menu opens leftwards from the point: it is given the row's right corner there.
    const QAction *chosen = menu.exec(mapToGlobal(QPoint(isRightToLeft() ? width() : 0, height())));
    // Closing the menu without a pick gives null and no signal. Picking the current sound again
    // does signal.
    if (chosen) Q_EMIT soundChosen(chosen->data().toInt());
}

} // namespace nuvaro
