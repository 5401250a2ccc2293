#include "core/search_folding.h"

namespace nuvaro {

QString foldForSearch(const QString &text) {
    QString folded;
    folded.reserve(text.size());
    bool space = false;
    for (const QChar character : text) {
        char16_t c = character.unicode();
        if (c >= 0x064B && c <= 0x065F) continue; // short vowels and other marks
        if (c == 0x064A || c == 0x0649)
            c = 0x06CC; // Arabic yeh and alef maksura: Persian yeh
        else if (c == 0x0643)
            c = 0x06A9; // Arabic kaf: Persian kaf
        else if (c == 0x0629)
            c = 0x0647; // teh marbuta: heh
        else if (c >= 0x06F0 && c <= 0x06F9)
            c = u'0' + (c - 0x06F0); // Persian digits
        else if (c >= 0x0660 && c <= 0x0669)
            c = u'0' + (c - 0x0660); // Arabic-Indic digits
        const QChar mapped(c);
        if (mapped.isSpace() || c == 0x200C || c == 0x200F || c == 0x200E) {
            space = !folded.isEmpty();
            continue;
        }
        if (space) folded.append(u' ');
        space = false;
        folded.append(mapped.toCaseFolded());
    }
    return folded;
}

QStringList searchWords(const QString &text) {
    QStringList words;
    QString word;
    for (const QChar c : foldForSearch(text)) {
        if (c.isLetterOrNumber() || c.isMark()) {
            word.append(c);
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty()) words.append(word);
    return words;
}

} // namespace nuvaro
