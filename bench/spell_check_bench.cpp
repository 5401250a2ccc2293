// Typing into a 2,000-character Persian paragraph with spell checking on, beside the same editor without it:
// the first drawing of its marks (dictionary results not yet known), and one keystroke at its end, each with
// the layout and painting work the editor does anyway.
#include "app/app_context.h"
#include "core/l10n/app_localizations.h"
#include "median.h"
#include "support/store_fixture.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/spell_checking.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace nuvaro;
using nuvaro::bench::median;

namespace {

// Counted in UTF-16 code units, as QString counts, so the zero-width non-joiners, spaces and
// commas are part of the 2000.
constexpr int kLength = 2000;
constexpr int kRounds = 5;
constexpr int kKeys = 200;
constexpr int kTimeoutMs = 20000;

// Everyday words, joined and misspelt forms among them, as an operator's long answer would have.
QString persianParagraph() {
    // The step of 7 shares no factor with the 20 words, so 20 steps visit each word once in a
    // scattered order: 0, 7, 14, 1, 8 and so on. Adding or removing words must keep the count free
    // of the factor 7, or some words never appear.
    const QStringList words = {
        QStringLiteral("سلام"),   QStringLiteral("سفارش"), QStringLiteral("شما"),  QStringLiteral("امروز"),
        QStringLiteral("ارسال"),  QStringLiteral("شد"),    QStringLiteral("می\u200Cتوانید"), QStringLiteral("کد"),
        QStringLiteral("رهگیری"), QStringLiteral("را"),    QStringLiteral("ببینید"), QStringLiteral("سلاممم"),
        QStringLiteral("پشتیبانی"), QStringLiteral("کتاب\u200Cها"), QStringLiteral("ممنونم"), QStringLiteral("پیگیری"),
        QStringLiteral("تحویل"),  QStringLiteral("فرداا"), QStringLiteral("بسته"), QStringLiteral("خواهد")};
    QString text;
    for (int i = 0; text.size() < kLength; ++i)
        text += words.at((i * 7) % words.size()) + (i % 13 == 12 ? QStringLiteral("، ") : QStringLiteral(" "));
    // The loop stops at or past the length, so the cut may fall inside the last word.
    return text.left(kLength);
}

[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "spell check bench: %s\n", what);
    std::exit(1);
}

struct Editors {
    std::unique_ptr<QPlainTextEdit> checked = std::make_unique<QPlainTextEdit>();
    std::unique_ptr<QPlainTextEdit> plain = std::make_unique<QPlainTextEdit>();
};

// Milliseconds taken by the work and by the events it leaves queued, so that anything the editor
// puts off to the event loop is counted too.
double timed(const std::function<void()> &work) {
    QElapsedTimer timer;
    timer.start();
    work();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Shown and settled before any timing, which keeps the cost of the first showing out of the
// figures.
void show(QPlainTextEdit &editor) {
    editor.resize(600, 400);
    editor.show();
    QCoreApplication::processEvents();
}

// The key code is unknown, so the editor inserts the event's text. Repainting at once puts the
// drawing of each letter inside its own measurement.
void type(QPlainTextEdit &editor, const QString &letter) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
    QApplication::sendEvent(&editor, &press);
    editor.viewport()->repaint();
}

} // namespace

int main(int argc, char *argv[]) {
    // The platform is chosen when QApplication is constructed, so this has to come first; a
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppFonts::load();
    test::StoreFixture store;
    AppContext context(test::testConfig(store.dir.path()));
    const auto texts = AppLocalizations::lookupAppLocalizations(QStringLiteral("fa"));
    const QString paragraph = persianParagraph();

    std::vector<double> firstOurs, firstReference, keyOurs, keyReference;
    for (int round = 0; round < kRounds; ++round) {
        // A new checker each round: the first drawing meets every word for the first time.
        SpellChecking spelling(context.appRepository(), context.connectionNotice(), *texts,
                               SpellChecker::systemFiles(store.dir.path()));
        QElapsedTimer waited;
        waited.start();
        // The checker is null until the dictionaries are read, and events must keep running
        // meanwhile for it to arrive.
        while (!spelling.checker()) {
            if (waited.elapsed() > kTimeoutMs) fail("the dictionaries were not read");
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        // Declared after the spelling object, so each round destroys the editors before the
        // checking attached to one of them.
        Editors editors;
        spelling.attach(editors.checked.get());
        show(*editors.checked);
        show(*editors.plain);
        firstOurs.push_back(timed([&] {
            editors.checked->setPlainText(paragraph);
            editors.checked->viewport()->repaint();
        }));
        firstReference.push_back(timed([&] {
            editors.plain->setPlainText(paragraph);
            editors.plain->viewport()->repaint();
        }));
        // Setting the text leaves the cursor at the start, and the keystrokes are to be measured
        // at the end.
        editors.checked->moveCursor(QTextCursor::End);
        editors.plain->moveCursor(QTextCursor::End);
        // Keys 0 to 3 type U+0628 to U+062B and key 4 a space; the pattern repeats after 20 keys.
        for (int key = 0; key < kKeys; ++key) {
            // A new word every few letters, so that most keystrokes look up a word not yet known.
            const QString letter = key % 5 == 4 ? QStringLiteral(" ") : QString(QChar(0x0628 + key % 20));
            keyOurs.push_back(timed([&] { type(*editors.checked, letter); }));
            keyReference.push_back(timed([&] { type(*editors.plain, letter); }));
        }
        // The two timings compare only if both editors did the same editing.
        if (editors.checked->toPlainText() != editors.plain->toPlainText()) fail("the editors differ");
    }
    // Medians over 5 first drawings and 5 × 200 = 1000 keystrokes for each editor, so a few slow
    // samples hardly move them.
    const double first = median(firstOurs), firstRef = median(firstReference);
    const double key = median(keyOurs), keyRef = median(keyReference);
    // The ratio is reference over ours: 2 ms against 4 ms with checking prints 0.500, and higher
    // is better.
    std::printf("RESULT spell_first_highlight_2000_fa ratio=%.3f ours=%.3f ms reference=%.3f ms\n", firstRef / first,
                first, firstRef);
    std::printf("RESULT spell_keystroke_2000_fa ratio=%.3f ours=%.3f ms reference=%.3f ms\n", keyRef / key, key,
                keyRef);
    return 0;
}
