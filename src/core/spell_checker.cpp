/*
 * Splits text into Persian and English words and checks them with Hunspell, one dictionary per
 * language. words() needs no dictionary; the ranges and languages it returns are what isCorrect()
 * and suggestions() work on. Both bring a word to its lookup form first, and isCorrect() remembers
 * its result under that form. An added word goes to the personal list first, then through accept()
 * into the loaded dictionaries, which also drops the remembered results. No lock guards this
 * state, so calls on one object from several threads must not overlap.
 */
#include "core/spell_checker.h"

#include <hunspell.hxx>

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace nuvaro {
namespace {

constexpr char16_t kZeroWidthNonJoiner = 0x200C;
constexpr char16_t kTatweel = 0x0640;
constexpr qsizetype kMostKnown = 20000;

// Any letter of the Arabic script counts as Persian and any Latin one, accented or not, as
// English; digits, punctuation and letters of other scripts give none.
std::optional<SpellChecker::Language> letterLanguage(QChar c) {
    if (!c.isLetter()) return std::nullopt;
    switch (c.script()) {
    case QChar::Script_Arabic:
        return SpellChecker::Language::Persian;
    case QChar::Script_Latin:
        return SpellChecker::Language::English;
    default:
        return std::nullopt;
    }
}

bool isApostrophe(QChar c) {
    return c == u'\'' || c == u'\u2019';
}

// Whether the character after a word's letters still belongs to it, given what follows it.
bool continuesWord(QStringView text, qsizetype at, SpellChecker::Language language) {
    const QChar c = text[at];
    // Marks are not letters, so without their own test a vowelled word would break apart at each
    // one.
    if (letterLanguage(c) == language || c.isMark()) return true;
    // Unicode assigns the tatweel to no single script, so letterLanguage() gives none for it.
    if (language == SpellChecker::Language::Persian && c == kTatweel) return true;
    const bool joiner = language == SpellChecker::Language::Persian ? c == kZeroWidthNonJoiner : isApostrophe(c);
    // A joiner counts only with a letter of the same language after it: "don't" is one word of 5
    // characters, while the word in "dogs'" ends after 4.
    return joiner && at + 1 < text.size() && letterLanguage(text[at + 1]) == language;
}

// Addresses and mail addresses are not words of either language.
bool isAddress(QStringView chunk) {
    return chunk.contains(u"://") || chunk.contains(u'@') || chunk.startsWith(u"www.", Qt::CaseInsensitive);
}

// Positions before the start or past the end give false, so words() can ask about both neighbours
// of a word at the edge of the text.
bool isDigitAt(QStringView text, qsizetype at) {
    return at >= 0 && at < text.size() && text[at].isDigit();
}

// Arabic letter forms typed on some keyboards and vowel marks stand for the Persian letters the dictionary
// is written in; English dictionaries know the typographic apostrophe as the plain one.
QString lookupForm(QStringView word, SpellChecker::Language language) {
    QString form;
    form.reserve(word.size());
    for (const QChar c : word) {
        if (language == SpellChecker::Language::English) {
            form.append(isApostrophe(c) ? QChar(u'\'') : c);
            continue;
        }
        // The zero-width non-joiner is neither of these and stays in the form looked up.
        if (c.isMark() || c == kTatweel) continue;
        switch (c.unicode()) {
        case 0x064A: // Arabic yeh
        case 0x0649: // alef maksura
            form.append(QChar(0x06CC));
            break;
        case 0x0643: // Arabic kaf
            form.append(QChar(0x06A9));
            break;
        default:
            form.append(c);
        }
    }
    return form;
}

// An empty path counts as a missing file, and one file without the other is no dictionary.
bool bothExist(const QString &aff, const QString &dic) {
    return !aff.isEmpty() && !dic.isEmpty() && QFile::exists(aff) && QFile::exists(dic);
}

// A list that does not exist or cannot be opened reads as an empty one.
QStringList personalWords(const QString &path) {
    if (path.isEmpty()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList words;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString word = line.trimmed();
        if (!word.isEmpty()) words.append(word);
    }
    return words;
}

} // namespace

// One language's dictionary, spoken to in the encoding its files declare.
class SpellChecker::Dictionary {
public:
    // m_speller must stay declared before m_encoding, whose initial value is asked of it.
    Dictionary(const QString &aff, const QString &dic)
        : m_speller(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData())
        , m_encoding(QByteArray::fromStdString(m_speller.get_dict_encoding())) {
        m_utf8 = m_encoding.compare("UTF-8", Qt::CaseInsensitive) == 0;
    }

    bool spell(const QString &word) {
        const std::optional<std::string> encoded = encode(word);
        // A word the dictionary's encoding cannot hold cannot be in it either.
        return encoded && m_speller.spell(*encoded);
    }
    QStringList suggest(const QString &word) {
        const std::optional<std::string> encoded = encode(word);
        if (!encoded) return {};
        QStringList found;
        for (const std::string &each : m_speller.suggest(*encoded))
            found.append(decode(each));
        return found;
    }
    void add(const QString &word) {
        if (const std::optional<std::string> encoded = encode(word)) m_speller.add(*encoded);
    }

private:
    // None when Qt does not know the encoding or it lacks a character of the word. The encoder is
    // made anew for each word, so an error in one cannot carry over to the next.
    std::optional<std::string> encode(const QString &word) const {
        if (m_utf8) return word.toStdString();
        QStringEncoder encoder(m_encoding.constData());
        if (!encoder.isValid()) return std::nullopt;
        const QByteArray bytes = encoder.encode(word);
        if (encoder.hasError()) return std::nullopt;
        return bytes.toStdString();
    }
    QString decode(const std::string &text) const {
        if (m_utf8) return QString::fromStdString(text);
        QStringDecoder decoder(m_encoding.constData());
        return decoder.isValid() ? QString(decoder.decode(QByteArrayView(text.data(), qsizetype(text.size()))))
                                 : QString();
    }

    Hunspell m_speller;
    QByteArray m_encoding;
    bool m_utf8 = true;
};

SpellChecker::Files SpellChecker::systemFiles(const QString &dataDir) {
    const QString dictionaries = QStringLiteral("/usr/share/hunspell/");
    // The values are matched to the fields of Files by position, so both orders must change
    // together.
    return {dictionaries + QStringLiteral("fa_IR.aff"), dictionaries + QStringLiteral("fa_IR.dic"),
            dictionaries + QStringLiteral("en_US.aff"), dictionaries + QStringLiteral("en_US.dic"),
            dataDir + QStringLiteral("/spelling-words.txt")};
}

// Walks the text once, growing each word from its first letter. "see mp3 now" gives the ranges (0,
// 3) and (8, 3): "mp" is dropped for the digit after it.
QList<SpellChecker::Word> SpellChecker::words(QStringView text) {
    QList<Word> found;
    qsizetype chunkStart = 0;
    bool chunkIsAddress = false;
    for (qsizetype at = 0; at < text.size();) {
        // The address test looks at the whole run between white space, once at its start, and its
        // answer holds for every word in that run.
        if (at == 0 || text[at - 1].isSpace()) {
            chunkStart = at;
            qsizetype chunkEnd = at;
            while (chunkEnd < text.size() && !text[chunkEnd].isSpace())
                ++chunkEnd;
            chunkIsAddress = isAddress(text.mid(chunkStart, chunkEnd - chunkStart));
        }
        const std::optional<Language> language = letterLanguage(text[at]);
        if (!language) {
            ++at;
            continue;
        }
        qsizetype end = at + 1;
        while (end < text.size() && continuesWord(text, end, *language))
            ++end;
        if (!chunkIsAddress && !isDigitAt(text, at - 1) && !isDigitAt(text, end))
            found.append({int(at), int(end - at), *language});
        // A dropped word is stepped over whole too; going on by one character in "3rd" would
        // report the "d" as a word.
        at = end;
    }
    return found;
}

SpellChecker::SpellChecker(Files files)
    : m_files(std::move(files)) {
    if (bothExist(m_files.persianAff, m_files.persianDic))
        m_persian = std::make_unique<Dictionary>(m_files.persianAff, m_files.persianDic);
    if (bothExist(m_files.englishAff, m_files.englishDic))
        m_english = std::make_unique<Dictionary>(m_files.englishAff, m_files.englishDic);
    // Must follow the loading above, because accept() adds only to dictionaries that exist.
    for (const QString &word : personalWords(m_files.personalList))
        accept(word);
}

// Defined here because the header only declares Dictionary, and destroying the unique_ptr members
// needs the complete type.
SpellChecker::~SpellChecker() = default;

SpellChecker::Dictionary *SpellChecker::dictionary(Language language) const {
    return language == Language::Persian ? m_persian.get() : m_english.get();
}

bool SpellChecker::hasDictionary(Language language) const {
    return dictionary(language) != nullptr;
}

bool SpellChecker::isCorrect(QStringView word, Language language) {
    Dictionary *speller = dictionary(language);
    if (!speller) return true;
    const QString form = lookupForm(word, language);
    if (form.isEmpty()) return true;
    // The key is the lookup form, so a word typed with the Arabic or the Persian kaf shares one
    // entry. It carries no language; the two languages' words differ in script.
    if (const auto known = m_known.constFind(form); known != m_known.constEnd()) return *known;
    // Plenty for a day of writing; a cache that would outgrow it starts again.
    if (m_known.size() >= kMostKnown) m_known.clear();
    const bool correct = speller->spell(form);
    m_known.insert(form, correct);
    return correct;
}

QStringList SpellChecker::suggestions(QStringView word, Language language, int most) {
    Dictionary *speller = dictionary(language);
    if (!speller) return {};
    const QString form = lookupForm(word, language);
    QStringList found;
    for (const QString &each : speller->suggest(form)) {
        if (found.size() >= most) break;
        // The form is compared as well as the word, since a word typed with Arabic letters would
        // otherwise be offered its own normalised spelling. Hunspell's order is kept.
        if (each != form && each != word && !found.contains(each)) found.append(each);
    }
    return found;
}

bool SpellChecker::addToDictionary(QStringView word) {
    const QString kept = word.trimmed().toString();
    // The list holds one word a line, so a line break inside would be read back as two words.
    if (kept.isEmpty() || kept.contains(u'\n')) return false;
    QFile file(m_files.personalList);
    // The permissions apply only when this call creates the file, which then is readable and
    // writable by its owner alone.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const QByteArray line = kept.toUtf8() + '\n';
    // Writing is buffered, so a full disk may show only at the flush; the word is accepted after
    // both succeed.
    if (file.write(line) != line.size() || !file.flush()) return false;
    accept(kept);
    return true;
}

void SpellChecker::accept(const QString &word) {
    for (const Language language : {Language::Persian, Language::English}) {
        if (Dictionary *speller = dictionary(language)) speller->add(lookupForm(word, language));
    }
    // A word judged wrong earlier would otherwise keep failing from the cache.
    m_known.clear();
}

} // namespace nuvaro
