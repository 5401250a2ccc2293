#pragma once

#include <QPushButton>

class QLabel;

namespace nuvaro {

class AppLocalizations;

// One notification sound: what it is for, the sound chosen, and "Edit", which opens the choices (silent,
// then the service's 26 sounds) with the current one marked.
class SoundRow : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kSilent = 100;
    static constexpr int kSounds = 26;

    SoundRow(const QString &label, const AppLocalizations &texts, bool dark, QWidget *parent = nullptr);

    int sound() const { return m_sound; }
    void setSound(int sound);
    QString soundText() const;
    // Opens the choices below the row.
    void openChoices();

    // How a sound is named in the choices: "Sound 3" counts from one, the stored numbers from zero.
    static QString soundName(int sound, const AppLocalizations &texts);

Q_SIGNALS:
    void soundChosen(int sound);

private:
    const AppLocalizations &m_texts;
    QLabel *m_current;
    int m_sound = kSilent;
};

} // namespace nuvaro
