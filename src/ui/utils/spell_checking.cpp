#include "ui/utils/spell_checking.h"

#include "core/connection_notice.h"
#include "core/l10n/app_localizations.h"
#include "data/repository/app_repository.h"
#include "ui/utils/spell_highlighter.h"
#include "ui/utils/spell_menu.h"
#include "ui/utils/ui_context.h"

#include <QPlainTextEdit>
#include <QThread>

namespace nuvaro {

SpellChecking::SpellChecking(AppRepository &app, ConnectionNotice &notice, const AppLocalizations &texts,
                             SpellChecker::Files files, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_notice(notice)
    , m_texts(texts)
    , m_enabled(app.spellCheck()) {
    m_reader = QThread::create([this, files = std::move(files)] { m_reading = std::make_unique<SpellChecker>(files); });
    connect(m_reader, &QThread::finished, this, [this] { loaded(std::move(m_reading)); });
    m_reader->start(QThread::LowPriority);
}

SpellChecking::~SpellChecking() {
    if (!m_reader) return;
    m_reader->wait();
    delete m_reader;
}

void SpellChecking::loaded(std::unique_ptr<SpellChecker> checker) {
    m_reader->deleteLater();
    m_reader = nullptr;
    m_checker = std::move(checker);
    Q_EMIT changed();
}

void SpellChecking::setEnabled(bool on) {
    if (on == m_enabled) return;
    m_enabled = m_app.spellCheck(on);
    Q_EMIT changed();
}

void SpellChecking::attach(QPlainTextEdit *editor) {
    if (editor->document()->findChild<SpellHighlighter *>(QString(), Qt::FindDirectChildrenOnly)) return;
    new SpellHighlighter(editor->document(), *this);
    SpellMenu::install(editor, *this);
}

bool SpellChecking::addToDictionary(const QString &word) {
    if (!m_checker) return false;
    if (!m_checker->addToDictionary(word)) {
        m_notice.say(m_texts.spellAddFailed());
        return false;
    }
    Q_EMIT changed();
    return true;
}

void checkSpelling(QPlainTextEdit *editor, const UiContext &context) {
    if (context.spelling) context.spelling->attach(editor);
}

} // namespace nuvaro
