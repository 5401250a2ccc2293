#pragma once

#include "core/spell_checker.h"

#include <QObject>

#include <memory>

class QPlainTextEdit;
class QThread;

namespace nuvaro {

class AppLocalizations;
class AppRepository;
class ConnectionNotice;
class UiContext;

// The spell checking of the console's editors: one checker for the process, read in the background at
// start, the operator's switch for it, and the editors it marks. Editors attached before the dictionaries
// are read get their marks once they are.
class SpellChecking : public QObject {
    Q_OBJECT
public:
    SpellChecking(AppRepository &app, ConnectionNotice &notice, const AppLocalizations &texts,
                  SpellChecker::Files files, QObject *parent = nullptr);
    ~SpellChecking() override;

    // Null until the dictionaries are read.
    SpellChecker *checker() const { return m_checker.get(); }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    // Whether misspelt words are to be marked now.
    bool active() const { return m_enabled && m_checker; }
    const AppLocalizations &texts() const { return m_texts; }

    // Marks the editor's misspelt words and offers corrections in its context menu, for the editor's life.
    void attach(QPlainTextEdit *editor);
    // Says so in the window's notice when the personal list cannot be written.
    bool addToDictionary(const QString &word);

Q_SIGNALS:
    // The dictionaries were read, the switch moved or a word was added: marks are to be drawn again.
    void changed();

private:
    void loaded(std::unique_ptr<SpellChecker> checker);

    AppRepository &m_app;
    ConnectionNotice &m_notice;
    const AppLocalizations &m_texts;
    bool m_enabled;
    std::unique_ptr<SpellChecker> m_checker;
    std::unique_ptr<SpellChecker> m_reading; // filled by the reader thread, taken when it ends
    QThread *m_reader = nullptr;
};

// Spell checking for an editor where the console checks spelling (a context without it leaves the editor
// as it is).
void checkSpelling(QPlainTextEdit *editor, const UiContext &context);

} // namespace nuvaro
