#include "core/search_folding.h"

namespace nuvaro {
namespace {

// The one character that a character is searched as, or 0 when it is left out.
char32_t foldedCharacter(char32_t c) {
    if (c >= 0x064B && c <= 0x065F) return 0; // short vowels and other marks
    if (c == 0x064A || c == 0x0649) return 0x06CC; // Arabic yeh and alef maksura: Persian yeh
    if (c == 0x0643) return 0x06A9;                // Arabic kaf: Persian kaf
    if (c == 0x0629) return 0x0647;                // teh marbuta: heh
    if (c >= 0x06F0 && c <= 0x06F9) return u'0' + (c - 0x06F0); // Persian digits
    if (c >= 0x0660 && c <= 0x0669) return u'0' + (c - 0x0660); // Arabic-Indic digits
    return QChar::toCaseFolded(c);
}

// The code point that starts at `at` (moved past it); U+FFFD for a broken sequence, which is skipped by one byte.
char32_t nextCodePoint(const unsigned char *&at, const unsigned char *end) {
    const unsigned char lead = *at;
    const int length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || end - at < length || lead >= 0xF5) {
        ++at;
        return 0xFFFD;
    }
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((at[i] & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (at[i] & 0x3F);
    }
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return 0xFFFD;
    }
    at += length;
    return c;
}

void appendUtf8(QByteArray &out, char32_t c) {
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

} // namespace

void writeIndexForm(QByteArrayView utf8, QByteArray &out) {
    out.clear();
    const auto *at = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *end = at + utf8.size();
    bool space = false;
    while (at < end) {
        char32_t c = *at;
        if (c < 0x80) {
            ++at;
            if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
        } else {
            c = foldedCharacter(nextCodePoint(at, end));
            if (c == 0) continue; // left out inside its word
        }
        const bool inWord = c < 0x80 ? (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                                     // Searched texts are cut in UTF-16: a character beyond it is two halves.
                                     : c <= 0xFFFF && (QChar::isLetterOrNumber(c) || QChar::isMark(c));
        if (!inWord) {
            space = !out.isEmpty();
            continue;
        }
        if (space) out.append(' ');
        space = false;
        appendUtf8(out, c);
    }
}

QString foldForSearch(const QString &text) {
    QString folded;
    folded.reserve(text.size());
    bool space = false;
    for (const QChar character : text) {
        // The same folding as the index's; a UTF-16 unit folds within UTF-16.
        const char32_t c = foldedCharacter(character.unicode());
        if (c == 0) continue;
        const QChar mapped(static_cast<char16_t>(c));
        if (mapped.isSpace() || c == 0x200C || c == 0x200F || c == 0x200E) {
            space = !folded.isEmpty();
            continue;
        }
        if (space) folded.append(u' ');
        space = false;
        folded.append(mapped);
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
