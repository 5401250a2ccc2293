#pragma once

#include "data/team.h"
#include "ui/utils/overlay_dialog.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace nuvaro {

class AppLocalizations;

// Edits a department's emoji, name and line; OK answers with the department, anything else with none.
class DepartementTitleScreen : public OverlayDialog {
    Q_OBJECT
public:
    DepartementTitleScreen(Team team, const AppLocalizations &texts, bool dark, QWidget *parent);

    QLineEdit *titleField() const { return m_title; }
    QLineEdit *descriptionField() const { return m_description; }
    QLabel *emojiLabel() const { return m_emoji; }
    const Team &edited() const { return m_team; }
    void setEmoji(const QString &emoji);
    // Puts the stored texts back into fields left empty.
    void redraw();
    Team result() const;

    static std::optional<Team> edit(QWidget *parent, const Team &team, const AppLocalizations &texts,
                                    bool dark);

private:
    void chooseEmoji();

    Team m_team;
    const AppLocalizations &m_texts;
    QLabel *m_emoji;
    QLineEdit *m_title;
    QLineEdit *m_description;
};

} // namespace nuvaro
