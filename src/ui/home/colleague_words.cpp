/*
 * Builds the inbox's lines about colleagues from translated templates and the names in a list.
 * Both line builders pass their names through one joining helper, so isolation and the wording for
 * an unnamed colleague are the same for typing and viewing; the initial reads its name directly.
 */
#include "ui/home/colleague_words.h"

#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"

#include <QTextBoundaryFinder>

namespace nuvaro::colleague_words {
namespace {

QString namesOf(const AppLocalizations &texts, const Colleagues &colleagues) {
    QStringList names;
    for (const ColleagueActivity::Colleague &colleague : colleagues)
        names.append(
            isolateFirstStrong(colleague.name.isEmpty() ? texts.chatColleagueUnnamed() : colleague.name));
    return names.join(texts.accessibleSeparator());
}

} // namespace

QString presenceLine(const AppLocalizations &texts, const Colleagues &viewing, const Colleagues &typing) {
    // Typing wins over viewing: with one colleague typing and two viewing, only the typing line
    // shows, in its singular form.
    if (!typing.isEmpty())
        return (typing.size() == 1 ? texts.chatColleagueTyping() : texts.chatColleaguesTyping())
            .arg(namesOf(texts, typing));
    if (!viewing.isEmpty())
        return (viewing.size() == 1 ? texts.chatColleagueViewing() : texts.chatColleaguesViewing())
            .arg(namesOf(texts, viewing));
    return {};
}

QString typingWarning(const AppLocalizations &texts, const Colleagues &typing) {
    return typing.isEmpty() ? QString() : texts.chatColleagueTypedHere().arg(namesOf(texts, typing));
}

QString initialOf(const Colleagues &viewing) {
    if (viewing.isEmpty()) return {};
    const QString name = neutralizeBidiControls(viewing.first().name).trimmed();
    if (name.isEmpty()) return {};
    // One letter as the reader sees it: a surrogate pair or a letter with its marks stays whole.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    const qsizetype end = graphemes.toNextBoundary();
    // toNextBoundary returns -1 when it finds no boundary, so the fallback takes one code unit.
    return name.left(end > 0 ? end : 1).toUpper();
}

} // namespace nuvaro::colleague_words
