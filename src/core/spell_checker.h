#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

namespace nuvaro {

// Tells misspelt Persian and English words from right ones and offers corrections. Each word is checked
// against the dictionary of its own script, so one text may mix both languages; words of other scripts,
// and those of a language whose dictionary is missing, always pass. Words the operator added are kept in
// a personal list and accepted in both languages.
class SpellChecker {
public:
    enum class Language { Persian, English };

    struct Files {
        QString persianAff, persianDic;
        QString englishAff, englishDic;
        QString personalList; // one word a line, UTF-8; may not exist yet
    };
    // Debian's dictionaries, and the personal list in the data directory.
    static Files systemFiles(const QString &dataDir);

    struct Word {
        int start = 0;
        int length = 0;
        Language language = Language::English;

        friend bool operator==(const Word &, const Word &) = default;
    };
    // The words of `text` worth checking: runs of one script's letters (a Persian word keeps its zero-width
    // non-joiners, an English one its apostrophes), leaving out addresses and words stuck to digits.
    static QList<Word> words(QStringView text);

    // Reads the dictionaries: slow enough (a tenth of a second) to be done away from the interface thread.
    explicit SpellChecker(Files files);
    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    bool hasDictionary(Language language) const;
    bool isCorrect(QStringView word, Language language);
    // At most `most` corrections, best first, without the word itself.
    QStringList suggestions(QStringView word, Language language, int most = 5);
    // Accepts the word from now on and keeps it in the personal list; false, and nothing changed, when the
    // list cannot be written.
    bool addToDictionary(QStringView word);

private:
    class Dictionary;
    Dictionary *dictionary(Language language) const;
    void accept(const QString &word);

    Files m_files;
    std::unique_ptr<Dictionary> m_persian;
    std::unique_ptr<Dictionary> m_english;
    QHash<QString, bool> m_known; // word results, by the word as looked up
};

} // namespace nuvaro
