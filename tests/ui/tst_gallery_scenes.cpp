#include "support/scene_walk.h"

#include "ui/utils/app_fonts.h"
#include "ui/utils/material_icon.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <optional>

using namespace nuvaro;

namespace {

// The roles of the elements a keyboard or screen-reader user acts on.
bool isInteractive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::HotkeyField:
    case QAccessible::ListItem:
    case QAccessible::TreeItem:
    case QAccessible::Cell:
        return true;
    default:
        return false;
    }
}

// A cell that cannot be chosen (a heading across a grid, the empty end of its last row) is not acted on.
bool isFiller(QAccessible::Role role, const QAccessible::State &state) {
    const bool item =
        role == QAccessible::ListItem || role == QAccessible::TreeItem || role == QAccessible::Cell;
    return item && !state.selectable && !state.focusable;
}

// Every text of a text set: an English text may be a word that also names a glyph ("cancel").
QSet<QString> textsOf(const QString &language) {
    const auto texts = AppLocalizations::lookupAppLocalizations(language);
    QSet<QString> all;
#define NUVARO_COLLECT_TEXT(name) all.insert(texts->name());
    NUVARO_TEXT_KEYS(NUVARO_COLLECT_TEXT)
#undef NUVARO_COLLECT_TEXT
    return all;
}

// A glyph's name is wrong wherever it is said, unless the same word is a text of the screen or what the
// element shows in letters.
bool readsAGlyph(QAccessibleInterface *element, const QString &name, const QSet<QString> &texts) {
    if (!isMaterialIconName(name) || texts.contains(name)) return false;
    const auto *widget = qobject_cast<QWidget *>(element->object());
    return !(widget && widget->property("text").toString() == name &&
             widget->font().family() != AppFonts::iconFamily());
}

// What a failure says about an element: where it is, its role, its class and its name.
QString describe(QAccessibleInterface *element, const QString &where) {
    const QObject *object = element->object();
    return QStringLiteral("%1: role 0x%2 %3 \"%4\"")
        .arg(where, QString::number(int(element->role()), 16),
             object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("(item)"),
             element->text(QAccessible::Name));
}

// Hands every element of an accessibility subtree that is on screen to the check.
void visitShown(QAccessibleInterface *element, const std::function<void(QAccessibleInterface *)> &check,
                int depth = 0) {
    if (element == nullptr || !element->isValid() || depth > 64 || element->state().invisible) return;
    check(element);
    for (int i = 0; i < element->childCount(); ++i)
        visitShown(element->child(i), check, depth + 1);
}

// A screen reader would announce it wrongly: a control without a name, or anything named by a ligature.
std::optional<QString> namingProblem(QAccessibleInterface *element, const QSet<QString> &texts) {
    const QAccessible::State state = element->state();
    const QString name = element->text(QAccessible::Name);
    if (readsAGlyph(element, name, texts)) return QStringLiteral("is read as its glyph's name");
    if (isInteractive(element->role()) && !state.disabled && name.trimmed().isEmpty() &&
        !isFiller(element->role(), state))
        return QStringLiteral("has no name");
    return std::nullopt;
}

// A control the keyboard cannot reach: Tab skips it, and it lends its focus to nothing Tab stops at. The
// buttons inside a line edit are left out: the field itself is reached and edited from the keyboard.
bool unreachableByTab(QAccessibleInterface *element) {
    const auto *widget = qobject_cast<QWidget *>(element->object());
    if (!widget || !isInteractive(element->role()) || element->state().disabled) return false;
    if (qobject_cast<const QLineEdit *>(widget->parentWidget())) return false;
    const auto tabbable = [](const QWidget *w) { return w && (w->focusPolicy() & Qt::TabFocus); };
    return !tabbable(widget) && !tabbable(widget->focusProxy());
}

// Walks every scene with the accessibility layer on and lists what the check finds, one line each.
QStringList problemsInEveryScene(
    const std::function<std::optional<QString>(QAccessibleInterface *, const QString &language)> &check) {
    QAccessible::setActive(true);
    QStringList problems;
    test::walkScenes([&](const Scene &scene, QWidget *shown, const QString &language) {
        const QString where = scene.name + QLatin1Char(' ') + language;
        visitShown(QAccessible::queryAccessibleInterface(shown), [&](QAccessibleInterface *element) {
            if (const auto problem = check(element, language))
                problems << describe(element, where) + QLatin1Char(' ') + *problem;
        });
    });
    QAccessible::setActive(false);
    for (const QString &problem : std::as_const(problems))
        qWarning().noquote() << problem;
    return problems;
}

} // namespace

// Checks that hold for every screen and dialog as the gallery shows them, in both languages.
class TestGalleryScenes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { AppFonts::load(); }
    void everySceneBuildsInBothLanguages();
    void everyControlHasAName();
    void everyControlIsReachableByTab();
};

void TestGalleryScenes::everySceneBuildsInBothLanguages() {
    QSet<QString> seen[2];
    test::walkScenes([&](const Scene &scene, QWidget *shown, const QString &language) {
        QVERIFY2(shown != nullptr, qPrintable(scene.name));
        QVERIFY2(shown->isVisible(), qPrintable(scene.name + QLatin1Char(' ') + language));
        seen[language == QLatin1String("fa") ? 0 : 1].insert(scene.name);
    });
    QVERIFY(seen[0].size() > 50);
    QCOMPARE(seen[0], seen[1]);
}

void TestGalleryScenes::everyControlHasAName() {
    // Without the icon face every ligature would pass as a word.
    QVERIFY(isMaterialIconName(QStringLiteral("lightbulb")));
    QVERIFY(isMaterialIconName(QStringLiteral("chevron_right")));
    QVERIFY(!isMaterialIconName(QStringLiteral("video")));
    QVERIFY(!isMaterialIconName(QStringLiteral("Main page")));
    const QHash<QString, QSet<QString>> texts{{QStringLiteral("fa"), textsOf(QStringLiteral("fa"))},
                                              {QStringLiteral("en"), textsOf(QStringLiteral("en"))}};
    const QStringList problems =
        problemsInEveryScene([&](QAccessibleInterface *element, const QString &language) {
            return namingProblem(element, texts[language]);
        });
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("%1 elements, listed above").arg(problems.size())));
}

void TestGalleryScenes::everyControlIsReachableByTab() {
    const QStringList problems = problemsInEveryScene([](QAccessibleInterface *element, const QString &) {
        return unreachableByTab(element) ? std::optional<QString>(QStringLiteral("is not reached by Tab"))
                                         : std::nullopt;
    });
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("%1 controls, listed above").arg(problems.size())));
}

QTEST_MAIN(TestGalleryScenes)
#include "tst_gallery_scenes.moc"
