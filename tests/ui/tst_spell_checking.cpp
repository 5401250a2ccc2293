/*
 * Runs the spell checking of the app at three levels: the dictionary checker by itself, the
 * service that underlines words in an attached editor, and the context menu that offers
 * corrections. The checker cases ask for answers directly, while the editor cases read the
 * underlines back from the text layout and compare their positions. A fresh store and UI are built
 * around each case, so a switch or an added word does not leak into the next one. Real Persian and
 * English dictionaries must be installed, which is checked once before the first case.
 */
#include "core/connection_notice.h"
#include "core/spell_checker.h"
#include "support/store_fixture.h"
#include "support/ui_fixture.h"
#include "ui/app_settings/app_settings_screen.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/spell_highlighter.h"
#include "ui/utils/spell_menu.h"
#include "ui/utils/toggle_switch.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace nuvaro;

namespace {

using Language = SpellChecker::Language;

// The zero width non-joiner, spelt as a number because it cannot be seen in source text.
const QString kZwnj = QString(QChar(0x200C));

// The underlined stretches of an editor's text, as "start+length" in document order.
QStringList marks(const QPlainTextEdit &editor) {
    QStringList found;
    // The underlines are layout formats, not part of the document's own character formats, so they
    // have to be read from the layout of each block. A range starts counting at its block, hence
    // the block position is added to get a place in the whole text.
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                found.append(QStringLiteral("%1+%2").arg(block.position() + range.start).arg(range.length));
        }
    }
    return found;
}

// Separators become "|" so that a test can check where the groups of the menu end.
QStringList actionTexts(const QMenu &menu) {
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Gives the first entry with exactly this text, or null when the menu has none.
QAction *actionNamed(const QMenu &menu, const QString &text) {
    for (QAction *action : menu.actions())
        if (action->text() == text) return action;
    return nullptr;
}

// The centre of a character of the editor, in its viewport.
QPoint pointAt(const QPlainTextEdit &editor, int position) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(position);
    // The cursor rectangle is the thin line before the character, already in viewport coordinates.
    // Two pixels to the right move the point off that boundary, into the character itself in
    // left-to-right text.
    return editor.cursorRect(cursor).center() + QPoint(2, 0);
}

} // namespace

// Qt Test runs the private slots as cases; a slot ending in _data supplies the rows for the slot
// of the same name. init and cleanup run around every row, initTestCase once at the start.
class TestSpellChecking : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void wordsAreCheckedByTheirScript_data();
    void wordsAreCheckedByTheirScript();
    void misspeltWordsGetCorrections();
    void wordsAreFoundPerScript_data();
    void wordsAreFoundPerScript();
    void addedWordsAreKeptForTheNextStart();
    void aWordThatCannotBeKeptStaysMisspelt();
    void highlighterMarksOnlyTheMisspeltWords();
    void switchingOffTakesTheMarksAwayAndIsKept();
    void appSettingsSwitchTurnsCheckingOff();
    void menuReplacesTheWordWithACorrection();
    void menuAddsTheWordToTheDictionary();
    void rightClickOnACorrectWordShowsTheEditorsOwnMenu();

private:
    std::unique_ptr<SpellChecking> makeSpelling(std::optional<SpellChecker::Files> given = std::nullopt);
    bool openEditor(const QString &text);
    // Built from the current store's directory, so two checkers made in one case share the same
    // personal word list. That is how a second checker can prove what a first one kept. Needs
    // m_store, so it works between init and cleanup.
    SpellChecker::Files files() const { return SpellChecker::systemFiles(m_store->dir.path()); }

    std::unique_ptr<test::StoreFixture> m_store; // a new one for each case: the switch is kept in it
    test::UiFixture m_f;
    // Lives through the whole run and is not touched by cleanup. Cases must not add words to it,
    // or later cases would find them correct.
    std::unique_ptr<SpellChecker> m_shared;
    std::unique_ptr<SpellChecking> m_spelling;
    std::unique_ptr<QPlainTextEdit> m_editor; // one reading of the dictionaries for the cases that only read
};

void TestSpellChecking::initTestCase() {
    // scripts/setup installs both dictionaries: a machine without them is not set up.
    m_shared = std::make_unique<SpellChecker>(SpellChecker::systemFiles(QDir::tempPath() + QStringLiteral("/none")));
    // A failure here in initTestCase makes Qt Test skip the cases, so a missing dictionary shows
    // as one clear message and not as many wrong answers.
    QVERIFY2(m_shared->hasDictionary(Language::Persian), "myspell-fa is missing: run ./scripts/setup");
    QVERIFY2(m_shared->hasDictionary(Language::English), "hunspell-en-us is missing: run ./scripts/setup");
}

void TestSpellChecking::init() {
    // The store comes first because the configuration points into its directory. The UI language
    // is fixed to English since the menu cases look for English entry texts.
    m_store = std::make_unique<test::StoreFixture>();
    m_f.make(test::testConfig(m_store->dir.path()), QStringLiteral("en"));
}

void TestSpellChecking::cleanup() {
    // Taken down in reverse order of need: the editor before the spelling attached to it, that
    // before the app whose repository and notice it was given, and the store's directory last.
    m_editor.reset();
    m_spelling.reset();
    m_f.reset();
    m_store.reset();
}

std::unique_ptr<SpellChecking> TestSpellChecking::makeSpelling(std::optional<SpellChecker::Files> given) {
    auto spelling = std::make_unique<SpellChecking>(m_f.app->appRepository(), m_f.app->connectionNotice(),
                                                    *m_f.texts, given.value_or(files()));
    // The checker is not there right after construction, so the event loop runs for up to ten
    // seconds until it appears. A null result means it never came; callers test for that before
    // using the pointer.
    if (!QTest::qWaitFor([&spelling] { return spelling->checker() != nullptr; }, 10000)) return nullptr;
    return spelling;
}

// A shown editor with spell checking, in m_editor and m_spelling.
bool TestSpellChecking::openEditor(const QString &text) {
    m_spelling = makeSpelling();
    if (!m_spelling) return false;
    m_editor = std::make_unique<QPlainTextEdit>(text);
    m_editor->resize(400, 120);
    // The text is already in the editor at this point, so attaching has to check existing text and
    // not just later edits.
    m_spelling->attach(m_editor.get());
    m_editor->show();
    // The menu cases turn character positions into points, which needs a window that is really
    // laid out and on screen.
    return QTest::qWaitForWindowExposed(m_editor.get());
}

void TestSpellChecking::wordsAreCheckedByTheirScript_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("right");
    QTest::newRow("سلام") << QStringLiteral("سلام") << int(Language::Persian) << true;
    // "My greeting": the dictionary lists the possessive form.
    QTest::newRow("سلامم") << QStringLiteral("سلامم") << int(Language::Persian) << true;
    // One letter more than the possessive form above, so the row shows that repeated final letters
    // are not simply forgiven.
    QTest::newRow("سلاممم") << QStringLiteral("سلاممم") << int(Language::Persian) << false;
    QTest::newRow("سلاام") << QStringLiteral("سلاام") << int(Language::Persian) << false;
    QTest::newRow("hello") << QStringLiteral("hello") << int(Language::English) << true;
    QTest::newRow("helo") << QStringLiteral("helo") << int(Language::English) << false;
    QTest::newRow("a non-joiner inside a word") << QStringLiteral("می") + kZwnj + QStringLiteral("خواهم")
                                                << int(Language::Persian) << true;
    // The two letters look alike but have different code points (U+0643 typed, U+06A9 in Persian
    // spelling). Text from an Arabic keyboard must still match the dictionary.
    QTest::newRow("an Arabic kaf for the Persian one") << QStringLiteral("كتاب") << int(Language::Persian) << true;
    // The mark is a character of its own, so the word has five characters for four letters and
    // matches only if marks are disregarded.
    QTest::newRow("a vowel mark") << QStringLiteral("سَلام") << int(Language::Persian) << true;
    QTest::newRow("a typographic apostrophe") << QStringLiteral("don\u2019t") << int(Language::English) << true;
}

void TestSpellChecking::wordsAreCheckedByTheirScript() {
    QFETCH(QString, word);
    QFETCH(int, language);
    QFETCH(bool, right);
    QCOMPARE(m_shared->isCorrect(word, Language(language)), right);
    // The second answer comes from the remembered one and must not differ.
    QCOMPARE(m_shared->isCorrect(word, Language(language)), right);
}

void TestSpellChecking::misspeltWordsGetCorrections() {
    const QStringList english = m_shared->suggestions(u"helo", Language::English);
    QVERIFY2(english.contains(QStringLiteral("hello")), qPrintable(english.join(u',')));
    // Five is the limit the menu case relies on too: there "Add to dictionary" may stand at index
    // 5 at the latest, right after the corrections.
    QVERIFY(english.size() <= 5);
    QVERIFY(!english.contains(QStringLiteral("helo")));
    const QStringList persian = m_shared->suggestions(u"سلاممم", Language::Persian);
    QVERIFY2(persian.contains(QStringLiteral("سلام")), qPrintable(persian.join(u',')));
    QVERIFY(!persian.contains(QStringLiteral("سلاممم")));
}

void TestSpellChecking::wordsAreFoundPerScript_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words"); // each as its text and "fa" or "en"
    QTest::newRow("mixed") << QStringLiteral("سلام, helo! دنیا") << QStringList{"سلام fa", "helo en", "دنیا fa"};
    // A change of script ends a word even without a space between the two.
    QTest::newRow("scripts touching") << QStringLiteral("helloسلام") << QStringList{"hello en", "سلام fa"};
    QTest::newRow("a non-joiner joins") << QStringLiteral("می") + kZwnj + QStringLiteral("روم")
                                        << QStringList{QStringLiteral("می") + kZwnj + QStringLiteral("روم fa")};
    // The non-joiner belongs to a word only between letters, so the word found here is two
    // characters long and not three.
    QTest::newRow("a trailing non-joiner does not") << QStringLiteral("می") + kZwnj + QStringLiteral(" x")
                                                    << QStringList{"می fa", "x en"};
    // An apostrophe inside a word is kept, while those at its edges are taken as quotation marks
    // and left out.
    QTest::newRow("apostrophes") << QStringLiteral("don't 'quoted'") << QStringList{"don't en", "quoted en"};
    // Web and mail addresses are skipped whole. Otherwise "exmple" and "helo" in them would be
    // reported as words.
    QTest::newRow("addresses") << QStringLiteral("see https://exmple.com/helo or me@exmple.com, www.exmple.org")
                               << QStringList{"see en", "or en"};
    // A digit touching a word on either side drops the word, and Persian digits count as digits as
    // well.
    QTest::newRow("words stuck to digits") << QStringLiteral("mp3 3rd ۲تا ok") << QStringList{"ok en"};
    QTest::newRow("other scripts") << QStringLiteral("привет 你好 ok") << QStringList{"ok en"};
}

void TestSpellChecking::wordsAreFoundPerScript() {
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QStringList found;
    // Cutting the words out of the original text checks start and length together, and the list
    // comparison checks the order.
    for (const SpellChecker::Word &word : SpellChecker::words(text))
        found.append(text.mid(word.start, word.length) +
                     (word.language == Language::Persian ? QStringLiteral(" fa") : QStringLiteral(" en")));
    QCOMPARE(found, words);
}

void TestSpellChecking::addedWordsAreKeptForTheNextStart() {
    {
        // The inner scope ends this checker before the next one is made, so the second can know
        // the words only from the file.
        SpellChecker checker(files());
        QVERIFY(!checker.isCorrect(u"nuvaroish", Language::English));
        QVERIFY(!checker.isCorrect(u"نوارویی", Language::Persian));
        QVERIFY(checker.addToDictionary(u"nuvaroish"));
        QVERIFY(checker.addToDictionary(u"نوارویی"));
        QVERIFY(checker.isCorrect(u"nuvaroish", Language::English));
        QVERIFY(checker.isCorrect(u"نوارویی", Language::Persian));
    }
    // The mask 0x0077 keeps the permission bits of the group and of others. A file readable by its
    // owner alone gives 0 here, while one that others may read gives 0x0004 and fails.
    QCOMPARE(QFile::permissions(files().personalList) & 0x0077, QFileDevice::Permissions());
    SpellChecker next(files());
    QVERIFY(next.isCorrect(u"nuvaroish", Language::English));
    QVERIFY(next.isCorrect(u"نوارویی", Language::Persian));
    // Guards against a personal list that makes any word pass.
    QVERIFY(!next.isCorrect(u"helo", Language::English));
}

void TestSpellChecking::aWordThatCannotBeKeptStaysMisspelt() {
    SpellChecker::Files unwritable = files();
    // The folder "missing" is never created, so the list cannot be written there.
    unwritable.personalList = m_store->dir.path() + QStringLiteral("/missing/words.txt");
    SpellChecker checker(unwritable);
    QVERIFY(!checker.addToDictionary(u"helo"));
    // A word that was not stored must not count as correct for the running session either.
    QVERIFY(!checker.isCorrect(u"helo", Language::English));
    // The operator is told, instead of seeing the mark go as if the word were kept.
    const auto spelling = makeSpelling(unwritable);
    QVERIFY(spelling);
    // The spy starts after the dictionaries are loaded, so the count of one belongs to the failed
    // addition.
    QSignalSpy said(&m_f.app->connectionNotice(), &ConnectionNotice::said);
    QVERIFY(!spelling->addToDictionary(QStringLiteral("helo")));
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.first().first().toString(), m_f.texts->spellAddFailed());
}

void TestSpellChecking::highlighterMarksOnlyTheMisspeltWords() {
    const auto spelling = makeSpelling();
    QVERIFY(spelling);
    QPlainTextEdit editor;
    spelling->attach(&editor);
    spelling->attach(&editor); // a second attachment adds nothing
    // The highlighter is a child of the document, which is why it is searched for there. Two of
    // them would check the same text twice.
    QCOMPARE(editor.document()->findChildren<SpellHighlighter *>().size(), 1);
    editor.setPlainText(QStringLiteral("سلام helo دنیا سلاممم hello\nsecond secnd"));
    // "helo" starts at 5 and the Persian word at 15. The line break is character 27, so the second
    // block starts at 28 and "secnd", seven further on, at 35. Marking may follow the text change
    // a little later, hence the waiting comparison.
    QTRY_COMPARE(marks(editor), (QStringList{"5+4", "15+6", "35+5"}));
    // Drawing marks is not an edit: screens that follow the text must not hear of it.
    QSignalSpy edited(&editor, &QPlainTextEdit::textChanged);
    Q_EMIT spelling->changed();
    // Compared without waiting, so the marks must be back by the time the signal returns.
    QCOMPARE(marks(editor).size(), 3);
    QCOMPARE(edited.count(), 0);
    // Marks must not add undo steps, or the user's first undo would seem to do nothing. At most
    // the one step of setting the text is accepted.
    QVERIFY(!editor.document()->isUndoAvailable() || editor.document()->availableUndoSteps() == 1);
}

void TestSpellChecking::switchingOffTakesTheMarksAwayAndIsKept() {
    const auto spelling = makeSpelling();
    QVERIFY(spelling);
    QVERIFY(spelling->enabled());
    QPlainTextEdit editor(QStringLiteral("helo"));
    // Placed before attaching, so that a text change caused by the first marking would be counted
    // as well.
    QSignalSpy edited(&editor, &QPlainTextEdit::textChanged);
    spelling->attach(&editor);
    QTRY_COMPARE(marks(editor), QStringList{"0+4"});
    spelling->setEnabled(false);
    // No waiting here: the marks must be gone when setEnabled returns.
    QCOMPARE(marks(editor), QStringList());
    QCOMPARE(edited.count(), 0);
    QVERIFY(!m_f.app->appRepository().spellCheck());
    // A second service over the same repository stands for the next start. makeSpelling waits for
    // its checker, so the dictionaries are read even while the switch is off.
    const auto next = makeSpelling();
    QVERIFY(next && !next->enabled());
    spelling->setEnabled(true);
    QCOMPARE(marks(editor), QStringList{"0+4"});
    QVERIFY(m_f.app->appRepository().spellCheck());
}

void TestSpellChecking::appSettingsSwitchTurnsCheckingOff() {
    const auto spelling = makeSpelling();
    QVERIFY(spelling);
    {
        // The UI has no spelling service yet, and then the screen offers no switch.
        AppSettingsScreen without(*m_f.ui, {}, nullptr, false);
        QVERIFY(!without.spellingSwitch());
    }
    // Set before the screen is built, because the screen decides about its switch from this
    // pointer.
    m_f.ui->spelling = spelling.get();
    AppSettingsScreen screen(*m_f.ui, {}, nullptr, false);
    QPlainTextEdit editor(QStringLiteral("helo"));
    checkSpelling(&editor, *m_f.ui);
    QTRY_COMPARE(marks(editor), QStringList{"0+4"});
    QVERIFY(screen.spellingSwitch() && screen.spellingSwitch()->isChecked());
    screen.spellingSwitch()->click();
    QVERIFY(!spelling->enabled());
    QCOMPARE(marks(editor), QStringList());
    // The UI outlives this function while the spelling does not, so the borrowed pointer is taken
    // back.
    m_f.ui->spelling = nullptr;
}

void TestSpellChecking::menuReplacesTheWordWithACorrection() {
    QVERIFY(openEditor(QStringLiteral("say helo there")));
    QPlainTextEdit &editor = *m_editor;
    SpellChecking *spelling = m_spelling.get();
    // The caller owns the returned menu. Position 5 is the "e" of "helo", which covers 4 to 7.
    std::unique_ptr<QMenu> menu(SpellMenu::menuAt(&editor, *spelling, pointAt(editor, 5)));
    const QStringList shown = actionTexts(*menu);
    const qsizetype add = shown.indexOf(QStringLiteral("Add to dictionary"));
    // The index of this entry equals the number of corrections above it. With three corrections it
    // is 3, the separator is at 4 and the editor's own entries start at 5.
    QVERIFY2(add > 0 && add <= 5, qPrintable(shown.join(u',')));
    QCOMPARE(shown.value(add + 1), QStringLiteral("|"));
    QVERIFY(shown.mid(0, add).contains(QStringLiteral("hello")));
    QVERIFY(shown.size() > add + 2); // the editor's own entries follow
    actionNamed(*menu, QStringLiteral("hello"))->trigger();
    QCOMPARE(editor.toPlainText(), QStringLiteral("say hello there"));
    QTRY_COMPARE(marks(editor), QStringList());
    // One undo step brings the word back.
    editor.undo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("say helo there"));
}

void TestSpellChecking::menuAddsTheWordToTheDictionary() {
    QVERIFY(openEditor(QStringLiteral("سلاممم helo")));
    QPlainTextEdit &editor = *m_editor;
    SpellChecking *spelling = m_spelling.get();
    QTRY_COMPARE(marks(editor).size(), 2);
    std::unique_ptr<QMenu> menu(SpellMenu::menuAt(&editor, *spelling, pointAt(editor, 2)));
    QVERIFY(actionTexts(*menu).contains(QStringLiteral("سلام")));
    actionNamed(*menu, QStringLiteral("Add to dictionary"))->trigger();
    // Six letters and a space put "helo" at 7. The added word loses its mark at once, without an
    // edit of the text.
    QCOMPARE(marks(editor), QStringList{"7+4"});
    SpellChecker next(files());
    QVERIFY(next.isCorrect(u"سلاممم", Language::Persian));
}

void TestSpellChecking::rightClickOnACorrectWordShowsTheEditorsOwnMenu() {
    QVERIFY(openEditor(QStringLiteral("hello helo")));
    QPlainTextEdit &editor = *m_editor;
    QTRY_COMPARE(marks(editor).size(), 1);
    // By the mouse over a character, or by the menu key at the text cursor.
    const auto popupAt = [&editor](int position, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
        const QPoint point = pointAt(editor, position);
        // The event carries the point in the viewport and the same point on the screen.
        QContextMenuEvent asked(reason, point, editor.viewport()->mapToGlobal(point));
        // With the menu key the word is the one at the text cursor, so the cursor has to be moved
        // there first.
        if (reason == QContextMenuEvent::Keyboard) {
            QTextCursor cursor = editor.textCursor();
            cursor.setPosition(position);
            editor.setTextCursor(cursor);
        }
        // Mouse requests arrive at the viewport of a scroll area and key requests at the editor
        // itself, so both ways in are tried. The menu must open without blocking, or this call
        // would not return to the lines below.
        QApplication::sendEvent(reason == QContextMenuEvent::Mouse ? editor.viewport() : &editor, &asked);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // The marker keeps a menu that never opened from passing as one that merely lacks the
        // entry.
        const QStringList shown = menu ? actionTexts(*menu) : QStringList{QStringLiteral("no menu")};
        if (menu) menu->close();
        return shown;
    };
    // A closed popup may need a turn of the event loop to go, and a leftover one would be read as
    // the next menu.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // In "hello helo" position 8 lies in the misspelt second word and position 2, used below, in
    // the correct first one.
    const QStringList overMisspelt = popupAt(8);
    QVERIFY2(overMisspelt.contains(QStringLiteral("Add to dictionary")), qPrintable(overMisspelt.join(u',')));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    const QStringList overCorrect = popupAt(2);
    QVERIFY2(!overCorrect.contains(QStringLiteral("Add to dictionary")) && !overCorrect.contains("no menu"),
             qPrintable(overCorrect.join(u',')));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    const QStringList byKey = popupAt(8, QContextMenuEvent::Keyboard);
    QVERIFY2(byKey.contains(QStringLiteral("Add to dictionary")), qPrintable(byKey.join(u',')));
}

QTEST_MAIN(TestSpellChecking)
#include "tst_spell_checking.moc"
