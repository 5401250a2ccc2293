/*
 * Builds a scrolling emoji picker from tables of Unicode blocks. The blocks are filtered once by
 * what the colour font can draw, then laid out with the recent emoji as rows of a table model,
 * which a delegate paints. The bar's buttons and the model's headings share one group order, so a
 * button's number leads to its heading row. A click or Enter goes through pickAt() to pick(),
 * which updates the recent list and emits it. The grid keeps its own copy of that list, so the two
 * can differ until showRecents() runs.
 */
#include "ui/home/chat_screen/emoji_panel.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/app_fonts.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace nuvaro {

namespace {

// The same size serves the font that is asked for its glyphs and the font that paints, and a 44
// pixel row leaves 12 pixels free around it.
constexpr int kEmojiPixels = 32;
constexpr int kEmojiRowHeight = 44;
constexpr int kHeadingRowHeight = 28;
constexpr int kBarIconSize = 20;

// Both ends belong to the range, so a single code point is written with first equal to last.
struct Range {
    char32_t first;
    char32_t last;
};

// Unicode's Emoji_Presentation code points: drawn as emoji on their own. The other emoji characters
// default to text and would come out as small black glyphs of the text face.
constexpr Range kEmojiPresentation[] = {
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
    {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A}, {0x1F22F, 0x1F22F},
    {0x1F232, 0x1F236}, {0x1F238, 0x1F23A}, {0x1F250, 0x1F251}, {0x1F300, 0x1F320}, {0x1F32D, 0x1F335},
    {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA}, {0x1F3CF, 0x1F3D3}, {0x1F3E0, 0x1F3F0},
    {0x1F3F4, 0x1F3F4}, {0x1F3F8, 0x1F3FA}, {0x1F400, 0x1F43E}, {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC},
    {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A}, {0x1F595, 0x1F596},
    {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC}, {0x1F6D0, 0x1F6D2},
    {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF}, {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7EB},
    {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FA7C},
    {0x1FA80, 0x1FA88}, {0x1FA90, 0x1FABD}, {0x1FABF, 0x1FAC5}, {0x1FACE, 0x1FADB}, {0x1FAE0, 0x1FAE8},
    {0x1FAF0, 0x1FAF8},
};

// Each group lists its blocks in the order they are shown. Blocks may overlap between groups: an emoji
// stays in the first group that names it, so the specific picks of earlier groups win over the broad
// blocks of the later ones.
constexpr Range kSmileys[] = {
    {0x1F600, 0x1F64F}, {0x1F910, 0x1F92F}, {0x1F970, 0x1F97A}, {0x1FAE0, 0x1FAE8}, {0x1F9D0, 0x1F9DF},
    {0x1F48B, 0x1F48B}, {0x1F493, 0x1F49F}, {0x1F5A4, 0x1F5A4}, {0x1F9E1, 0x1F9E1}, {0x1FA75, 0x1FA77},
    {0x1F90D, 0x1F90E}, {0x1F4A2, 0x1F4A6}, {0x1F4A8, 0x1F4AD}, {0x1F4AF, 0x1F4AF}, {0x1F440, 0x1F450},
    {0x1F90C, 0x1F90C}, {0x1F90F, 0x1F90F}, {0x1FAF0, 0x1FAF8}, {0x1F464, 0x1F487}, {0x1F574, 0x1F57A},
    {0x1F590, 0x1F596}, {0x1F930, 0x1F937}, {0x1F9B4, 0x1F9B9}, {0x1F9BB, 0x1F9BB}, {0x1F9BE, 0x1F9BF},
    {0x1F9CD, 0x1F9CF}, {0x1F9E0, 0x1F9E0}, {0x1FAC0, 0x1FAC5},
};
// Takes 0x1F330 to 0x1F335 but leaves 0x1F32D to 0x1F32F, from the same Unicode block, for the
// food group.
constexpr Range kAnimals[] = {
    {0x1F400, 0x1F43E}, {0x1F980, 0x1F9AE}, {0x1FAB0, 0x1FABD}, {0x1FABF, 0x1FABF}, {0x1FACE, 0x1FACF},
    {0x1F330, 0x1F335}, {0x1F337, 0x1F344}, {0x1F490, 0x1F490}, {0x1F4AE, 0x1F4AE}, {0x1F940, 0x1F940},
    {0x1F300, 0x1F320}, {0x1F4A7, 0x1F4A7}, {0x1F525, 0x1F525}, {0x2614, 0x2614},   {0x26A1, 0x26A1},
    {0x26C4, 0x26C5},   {0x2728, 0x2728},   {0x2B50, 0x2B50},
};
// A block may be wider than what it yields: 0x1F37D lies in the first one but not in
// kEmojiPresentation, so it is never shown.
constexpr Range kFood[] = {
    {0x1F345, 0x1F37F}, {0x1F32D, 0x1F32F}, {0x1F950, 0x1F96F}, {0x1F9C0, 0x1F9CB},
    {0x1FAD0, 0x1FADB}, {0x1F942, 0x1F944}, {0x1F382, 0x1F382}, {0x2615, 0x2615},
};
// The picks from 0x2600 upward, such as 0x26BD, have to be named here, or the wide blocks of
// kSymbols would take them.
constexpr Range kActivities[] = {
    {0x1F380, 0x1F393}, {0x1F3A0, 0x1F3CA}, {0x1F3CF, 0x1F3D3}, {0x1F3F8, 0x1F3F9}, {0x1F938, 0x1F93E},
    {0x1F945, 0x1F945}, {0x1F947, 0x1F94F}, {0x1FA80, 0x1FA88}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x26BD, 0x26BE},   {0x26F3, 0x26F3},   {0x1F9E9, 0x1F9E9}, {0x1F9F8, 0x1F9F8}, {0x1F6F7, 0x1F6F7},
    {0x1F6F9, 0x1F6F9}, {0x1F6FC, 0x1F6FC},
};
// Of 0x26F2 to 0x26F5 only the two ends arrive here: 0x26F3 already went to the activities and
// 0x26F4 is not in kEmojiPresentation.
constexpr Range kTravel[] = {
    {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC}, {0x1F6D0, 0x1F6D2}, {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF},
    {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC}, {0x1F3E0, 0x1F3F0}, {0x1F5FB, 0x1F5FF}, {0x1F54B, 0x1F54E},
    {0x1F550, 0x1F567}, {0x231A, 0x231B},   {0x23F0, 0x23F3},   {0x26EA, 0x26EA},   {0x26F2, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2693, 0x2693},   {0x1F9BC, 0x1F9BD}, {0x1F9F3, 0x1F9F3},
};
// The block from 0x1F9E0 crosses picks of earlier groups: 0x1F9E0 is in the smileys, 0x1F9E9 in
// the activities and 0x1F9F3 in travel, so the objects get what is left between them.
constexpr Range kObjects[] = {
    {0x1F451, 0x1F463}, {0x1F4A1, 0x1F4A1}, {0x1F4B0, 0x1F4FF}, {0x1F508, 0x1F51E},
    {0x1F526, 0x1F52E}, {0x1F48C, 0x1F48E}, {0x1F97B, 0x1F97F}, {0x1F9BA, 0x1F9BA},
    {0x1F9E0, 0x1F9FF}, {0x1FA70, 0x1FA7C}, {0x1FA90, 0x1FAAF}, {0x1F3FA, 0x1F3FA},
};
// Sweeps up leftovers with whole blocks. 0x2705 ends up here because no earlier group names it,
// while 0x2614 stays with nature. Moving this table further up would pull emoji out of the groups
// that follow it.
constexpr Range kSymbols[] = {
    {0x1F4A0, 0x1F4A0}, {0x1F500, 0x1F507}, {0x1F51F, 0x1F53D}, {0x1F7E0, 0x1F7F0},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F201, 0x1F251}, {0x2300, 0x23FF},
    {0x25A0, 0x25FF},   {0x2600, 0x27BF},   {0x2B00, 0x2BFF},
};
// Holds just the one flag that is a single code point; the country flags are pairs of code points,
// which a Range cannot express, and catalogue() appends them.
constexpr Range kFlagSymbols[] = {{0x1F3F4, 0x1F3F4}};

// The text that names a group to the operator (its bar button, its heading to a screen reader).
using GroupName = QString (AppLocalizations::*)() const;

// The icon is a ligature name that the icon font draws as a picture. The name is a pointer to a
// getter, so the table holds no translated text and can be constexpr; the text is fetched when a
// bar or a heading is made.
struct GroupSource {
    const char *icon;
    GroupName name;
    std::span<const Range> ranges;
};

// The order counts three times: it is the order on screen, it decides which group keeps an emoji
// named twice, and the flags must stay last because catalogue() adds the country flags to the last
// entry.
constexpr GroupSource kGroupSources[] = {
    {"emoji_emotions", &AppLocalizations::chatEmojiSmileys, kSmileys},
    {"emoji_nature", &AppLocalizations::chatEmojiNature, kAnimals},
    {"emoji_food_beverage", &AppLocalizations::chatEmojiFood, kFood},
    {"emoji_events", &AppLocalizations::chatEmojiActivities, kActivities},
    {"emoji_transportation", &AppLocalizations::chatEmojiTravel, kTravel},
    {"emoji_objects", &AppLocalizations::chatEmojiObjects, kObjects},
    {"emoji_symbols", &AppLocalizations::chatEmojiSymbols, kSymbols},
    {"emoji_flags", &AppLocalizations::chatEmojiFlags, kFlagSymbols},
};
// The recent group is not in kGroupSources because its content changes. makeGroupBar() and
// rebuild() each put it first by hand, which makes it group 0.
const QString kRecentIcon = QStringLiteral("schedule");

// A GroupSource after filtering: the ranges have become ready strings, one for each cell.
struct EmojiGroup {
    QString icon;
    GroupName name;
    QStringList emoji;
};

// A plain scan of the table is enough, since it runs only while the catalogue is built.
bool isEmojiPresentation(char32_t codePoint) {
    return std::any_of(
        std::begin(kEmojiPresentation), std::end(kEmojiPresentation),
        [codePoint](const Range &range) { return codePoint >= range.first && codePoint <= range.last; });
}

// The five skin tone modifiers colour the emoji before them and mean nothing in a cell of their
// own.
bool isSkinTone(char32_t codePoint) {
    return codePoint >= 0x1F3FB && codePoint <= 0x1F3FF;
}

// Code points above 0xFFFF take two UTF-16 units, so 0x1F600 becomes D83D DE00. That is why an
// emoji is a QString throughout and never a QChar.
QString fromCodePoints(std::u32string_view codePoints) {
    return QString::fromUcs4(codePoints.data(), qsizetype(codePoints.size()));
}

QFont emojiFont(int pixels) {
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(pixels);
    // Without merging, a character this font lacks is not borrowed from another font.
    // drawsAsOneGlyph() depends on that: a borrowed glyph would pass as one of this font's own.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// A flag is two regional letters the font joins into one picture; without that it would show the two
// letters in boxes.
bool drawsAsOneGlyph(const QFont &font, const QString &text) {
    // The layout shapes the text as painting would, so the glyphs counted are those left after the
    // font has joined letters.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype glyphs = 0;
    quint32 first = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        glyphs += run.glyphIndexes().size();
        if (!run.glyphIndexes().isEmpty()) first = run.glyphIndexes().first();
    }
    // Glyph 0 is the font's sign for a missing character, so a single glyph is not proof enough. A
    // joined flag gives one glyph with another index; an unjoined one gives two.
    return glyphs == 1 && first != 0;
}

// Moves A to Z onto the regional letters that start at 0x1F1E6: "SE" becomes 0x1F1F8 0x1F1EA. The
// code must be in capital Latin letters, as any other character would land outside that block;
// countryFlags() checks for two capitals first.
QString regionalFlag(const QString &code) {
    std::u32string letters;
    for (const QChar letter : code)
        letters += char32_t(0x1F1E6 + (letter.unicode() - u'A'));
    return fromCodePoints(letters);
}

QStringList countryFlags(const QFont &font) {
    QStringList flags;
    // Starts at 1 because 0 is QLocale's value for any territory, and includes LastTerritory. The
    // flags keep the order of that enum.
    for (int territory = 1; territory <= QLocale::LastTerritory; ++territory) {
        const QString code = QLocale::territoryToCode(QLocale::Territory(territory));
        // QLocale also knows areas with number codes, such as 001 for the world, which have no
        // pair of letters to build a flag from.
        const bool twoLetters = code.size() == 2 && code.at(0).isUpper() && code.at(1).isUpper();
        if (!twoLetters) continue;
        const QString flag = regionalFlag(code);
        // The list is searched first, so that a code met twice does not cost a second text layout.
        if (!flags.contains(flag) && drawsAsOneGlyph(font, flag)) flags.append(flag);
    }
    return flags;
}

// Collects one group's emoji in the order of its ranges. The caller passes the same taken set for
// all groups in turn, and that set is what keeps an emoji out of later groups and out of a second
// range of its own group.
QStringList groupEmoji(const GroupSource &source, const QFontMetrics &metrics, QSet<char32_t> &taken) {
    QStringList emoji;
    for (const Range &range : source.ranges) {
        for (char32_t codePoint = range.first; codePoint <= range.last; ++codePoint) {
            if (!isEmojiPresentation(codePoint) || isSkinTone(codePoint) || taken.contains(codePoint))
                continue;
            // Fonts lag behind Unicode, so a listed code point may have no glyph; it is left out
            // here instead of showing as an empty box.
            if (!metrics.inFontUcs4(codePoint)) continue;
            taken.insert(codePoint);
            emoji.append(fromCodePoints(std::u32string_view(&codePoint, 1)));
        }
    }
    return emoji;
}

// Every emoji the colour font can draw, by group; worked out once, the font does not change.
const QList<EmojiGroup> &catalogue() {
    // A static inside the function is filled on the first call, when the application and its fonts
    // exist; a namespace constant would ask for the font too early.
    static const QList<EmojiGroup> groups = [] {
        const QFont font = emojiFont(kEmojiPixels);
        const QFontMetrics metrics(font);
        QSet<char32_t> taken;
        QList<EmojiGroup> built;
        for (const GroupSource &source : kGroupSources) {
            built.append({QLatin1String(source.icon), source.name, groupEmoji(source, metrics, taken)});
        }
        built.last().emoji += countryFlags(font); // the flags close the list of groups
        // Empty groups may go only after the flags are in. If the font lacked 0x1F3F4, the flag
        // group would still be empty before that step, and without it the country flags would be
        // added to the group before.
        built.removeIf([](const EmojiGroup &group) { return group.emoji.isEmpty(); });
        return built;
    }();
    return groups;
}

// Keeps the first of equal entries, so a list with the newest in front stays in that order, and
// stops at kMaxRecents, which drops the oldest. Empty strings are skipped, as they would look like
// blank cells.
QStringList uniqueRecents(const QStringList &recents) {
    QStringList unique;
    for (const QString &emoji : recents) {
        if (unique.size() == EmojiPanel::kMaxRecents) break;
        if (!emoji.isEmpty() && !unique.contains(emoji)) unique.append(emoji);
    }
    return unique;
}

// Flips left to right only. Both the plain and the double pixel ratio are rendered, so the flipped
// icon stays sharp on a dense screen.
QIcon mirrored(const QIcon &icon, int size) {
    QIcon flipped;
    for (const qreal ratio : {1.0, 2.0}) {
        flipped.addPixmap(
            QPixmap::fromImage(icon.pixmap(QSize(size, size), ratio).toImage().mirrored(true, false)));
    }
    return flipped;
}

} // namespace

// The grid's rows: each group is a heading row across the whole width, then its emoji seven to a row.
class EmojiPanel::Cells : public QAbstractTableModel {
public:
    // Headings and the notice fill a whole row as one spanned cell; only Emoji rows use the
    // columns one by one.
    enum class Kind { Heading, Notice, Emoji };

    using QAbstractTableModel::QAbstractTableModel;

    // The table is flat, so a valid parent has no children; Qt expects 0 here and in
    // columnCount().
    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex &index, int role) const override;
    // Headings, the notice and the blank cells after a group's last emoji are disabled, so that
    // they cannot be chosen like an emoji.
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        return emojiAt(index).isEmpty() ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    void rebuild(const QStringList &recents, const AppLocalizations &texts);
    QStringList shownRecents() const { return m_recents; }
    // An unknown group gives row 0, the top of the grid.
    int headingRow(int group) const { return m_headings.value(group); }
    Kind kind(int row) const { return m_rows.at(row).kind; }
    QString emojiAt(const QModelIndex &index) const;

private:
    // One struct serves the three kinds, and the fields a kind does not use stay empty. data()
    // relies on this: a heading has no emoji, so its display text comes out empty.
    struct Row {
        Kind kind;
        QString text; // a heading's icon, or the notice
        QStringList emoji;
        QString name; // a heading's group
    };

    void addGroup(const QString &icon, const QString &name, const QStringList &emoji);

    QList<Row> m_rows;
    // The row of each group's heading, at the same position as the group's button in the bar.
    QList<int> m_headings;
    // The recent emoji as drawn now, which may be older than the panel's own list; showEvent()
    // compares the two.
    QStringList m_recents;
};

// Headings answer through kGroupIconRole and the accessible text, the other rows through the
// display role. Texts that belong to a whole row are given for column 0 alone, so they are not
// repeated seven times.
QVariant EmojiPanel::Cells::data(const QModelIndex &index, int role) const {
    if (!index.isValid()) return {};
    const Row &row = m_rows.at(index.row());
    if (role == kGroupIconRole && row.kind == Kind::Heading) return row.text;
    if (role == Qt::AccessibleTextRole && row.kind == Kind::Heading)
        return index.column() == 0 ? row.name : QString();
    if (role != Qt::DisplayRole) return {};
    if (row.kind == Kind::Notice) return index.column() == 0 ? QVariant(row.text) : QVariant();
    // value() returns an empty string past the end, which covers the columns a short last row does
    // not fill.
    return row.emoji.value(index.column());
}

// An empty result means "no emoji here", for an invalid index as well as for headings, the notice
// and blank cells. flags() and pickAt() both go by it.
QString EmojiPanel::Cells::emojiAt(const QModelIndex &index) const {
    if (!index.isValid() || m_rows.at(index.row()).kind != Kind::Emoji) return {};
    return m_rows.at(index.row()).emoji.value(index.column());
}

// Replaces all rows between begin and end of a model reset, so the view never reads a half-built
// list. The groups must be added in the order makeGroupBar() uses, with the recent ones first.
void EmojiPanel::Cells::rebuild(const QStringList &recents, const AppLocalizations &texts) {
    beginResetModel();
    m_rows.clear();
    m_headings.clear();
    m_recents = recents;
    addGroup(kRecentIcon, texts.chatEmojiRecent(), recents);
    // The notice is added as a bare row and not through addGroup(), so it gets no entry in
    // m_headings and the group numbers stay in step with the bar.
    if (recents.isEmpty()) m_rows.append({Kind::Notice, texts.chatNoRecents(), {}, {}});
    for (const EmojiGroup &group : catalogue())
        addGroup(group.icon, (texts.*group.name)(), group.emoji);
    endResetModel();
}

void EmojiPanel::Cells::addGroup(const QString &icon, const QString &name, const QStringList &emoji) {
    // Taken before the heading is appended, so the size is the very row the heading is about to
    // get.
    m_headings.append(int(m_rows.size()));
    m_rows.append({Kind::Heading, icon, {}, name});
    // Ten emoji become a row of seven and a row of three; mid() stops at the end of the list. An
    // empty list leaves the heading alone.
    for (qsizetype start = 0; start < emoji.size(); start += kColumns) {
        m_rows.append({Kind::Emoji, {}, emoji.mid(start, kColumns), {}});
    }
}

// Paints the cells: emoji on a rounded hover mark, headings as the group's icon and a rule.
class EmojiPanel::CellPainter : public QStyledItemDelegate {
public:
    CellPainter(bool dark, const Cells *cells, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_theme(Theme::forMode(dark))
        , m_cells(cells)
        , m_emojiFont(emojiFont(kEmojiPixels)) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        // The view uses one painter for all cells, so pen, font and brush have to be put back
        // after each.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        switch (m_cells->kind(index.row())) {
        case Cells::Kind::Heading:
            paintHeading(painter, option, index.data(kGroupIconRole).toString());
            break;
        case Cells::Kind::Notice:
            painter->setPen(m_theme.mutedText());
            painter->setFont(option.font);
            painter->drawText(option.rect, Qt::AlignCenter | Qt::TextWordWrap, index.data().toString());
            break;
        case Cells::Kind::Emoji:
            paintEmoji(painter, option, index.data().toString());
            break;
        }
        painter->restore();
    }

private:
    void paintHeading(QPainter *painter, const QStyleOptionViewItem &option, const QString &icon) const {
        const int size = 16;
        const QRect leading(option.rect.left() + 8, option.rect.top(), size, option.rect.height());
        // Positions are worked out as for left-to-right and then mirrored by visualRect(), so the
        // icon sits at the leading edge in either direction.
        const QRect iconRect = QStyle::visualRect(option.direction, option.rect, leading);
        QFont face(AppFonts::iconFamily());
        face.setPixelSize(size);
        painter->setFont(face);
        painter->setPen(m_theme.mutedText());
        painter->drawText(iconRect, Qt::AlignCenter, icon);
        const int y = option.rect.center().y();
        // In a cell from x 0 to 299 the icon covers 8 to 23 and the rule 31 to 290, so both ends
        // keep a gap.
        const QRect rule(leading.right() + 8, y, option.rect.right() - leading.right() - 16, 1);
        painter->fillRect(QStyle::visualRect(option.direction, option.rect, rule), m_theme.border());
    }

    void paintEmoji(QPainter *painter, const QStyleOptionViewItem &option, const QString &emoji) const {
        // Returning before the mark is drawn keeps blank cells from lighting up under the pointer.
        if (emoji.isEmpty()) return;
        const bool focused = option.state.testFlag(QStyle::State_HasFocus);
        const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
        if (focused || hovered) {
            painter->setPen(Qt::NoPen);
            // Keyboard focus wins over hover, so the cell that Enter would pick stays visible
            // while the pointer rests on it.
            painter->setBrush(focused ? m_theme.pressed() : m_theme.hover());
            painter->drawRoundedRect(QRectF(option.rect).adjusted(2, 2, -2, -2), 8, 8);
        }
        painter->setFont(m_emojiFont);
        painter->setPen(m_theme.text());
        painter->drawText(option.rect, Qt::AlignCenter, emoji);
    }

    Theme m_theme;
    const Cells *m_cells;
    QFont m_emojiFont;
};

EmojiPanel::EmojiPanel(bool dark, const AppLocalizations &texts, QWidget *parent)
    : QWidget(parent)
    , m_dark(dark)
    , m_texts(texts) {
    // The order below matters: the focus proxy needs the grid, and showRecents() needs both the
    // grid and its model.
    const Theme theme = Theme::forMode(dark);
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, theme.bar());
    colours.setColor(QPalette::Base, theme.bar());
    setPalette(colours);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeGroupBar());
    makeGrid();
    column->addWidget(m_grid, 1);
    // Opening the panel with the keyboard lands in the grid, where the arrows move.
    setFocusProxy(m_grid);
    showRecents();
}

EmojiPanel::~EmojiPanel() = default;

// Takes the list from outside and redraws at once, even while the panel is open. It emits nothing,
// so a caller that answers recentsChanged with this does not start a loop.
void EmojiPanel::setRecents(const QStringList &recents) {
    m_recents = uniqueRecents(recents);
    showRecents();
}

bool EmojiPanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pickAt(m_grid->currentIndex());
            // The key is consumed even when the current cell holds no emoji, so the table does not
            // act on Enter as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EmojiPanel::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Catches up with picks made while the panel was open. An unchanged list is not rebuilt,
    // because a model reset would lose the current cell.
    if (m_cells->shownRecents() != m_recents) showRecents();
}

void EmojiPanel::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) updateBackspaceIcon();
}

// Makes one button for each heading the model will have, in the same order, then puts a one pixel
// line under the bar. Only the numbers tie the buttons to the headings.
QWidget *EmojiPanel::makeGroupBar() {
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(2);
    QStringList icons{kRecentIcon};
    QStringList names{m_texts.chatEmojiRecent()};
    for (const EmojiGroup &group : catalogue()) {
        icons.append(group.icon);
        names.append((m_texts.*group.name)());
    }
    for (int group = 0; group < icons.size(); ++group) {
        QToolButton *button = makeBarButton(icons.at(group), names.at(group));
        button->setIcon(materialIcon(icons.at(group), Theme::forMode(m_dark).mutedText(), kBarIconSize));
        connect(button, &QToolButton::clicked, this, [this, group] { scrollToGroup(group); });
        row->addWidget(button);
    }
    row->addStretch(1);
    m_backspace = makeBarButton(QStringLiteral("backspace"), m_texts.chatEmojiBackspace());
    // Held down, it keeps deleting like the keyboard's key.
    m_backspace->setAutoRepeat(true);
    // The panel does not know the text field, so it only passes the press on; the deleting is up
    // to whoever listens.
    connect(m_backspace, &QToolButton::clicked, this, &EmojiPanel::backspacePressed);
    updateBackspaceIcon();
    row->addWidget(m_backspace);

    auto *framed = new QWidget(this);
    auto *stack = new QVBoxLayout(framed);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(bar);
    auto *rule = new QWidget(framed);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    QPalette ruleColour = rule->palette();
    ruleColour.setColor(QPalette::Window, Theme::forMode(m_dark).border());
    rule->setPalette(ruleColour);
    stack->addWidget(rule);
    return framed;
}

QToolButton *EmojiPanel::makeBarButton(const QString &icon, const QString &name) {
    auto *button = new QToolButton(this);
    button->setObjectName(icon);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setIconSize(QSize(kBarIconSize, kBarIconSize));
    button->setAutoRaise(true);
    // A click leaves the keyboard in the message box while the operator browses groups; Tab still
    // reaches the bar.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void EmojiPanel::makeGrid() {
    m_cells = new Cells(this);
    m_grid = new QTableView(this);
    m_grid->setModel(m_cells);
    m_grid->setItemDelegate(new CellPainter(m_dark, m_cells, m_grid));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Fixed stops the operator from dragging row heights but still lets showRecents() set them in
    // code.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(kEmojiRowHeight);
    m_grid->setShowGrid(false);
    m_grid->setFrameShape(QFrame::NoFrame);
    // Nothing gets selected, but the view still has a current cell, which the arrows move and
    // Enter picks.
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the grid for the next widget instead of walking through hundreds of cells.
    m_grid->setTabKeyNavigation(false);
    m_grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setMouseTracking(true);
    m_grid->viewport()->setAttribute(Qt::WA_Hover);
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::clicked, this, &EmojiPanel::pickAt);
}

void EmojiPanel::pickAt(const QModelIndex &index) {
    const QString emoji = m_cells->emojiAt(index);
    if (!emoji.isEmpty()) pick(emoji);
}

// Puts the emoji in front and lets uniqueRecents() drop its older copy: picking b from a, b, c
// gives b, a, c. The list is updated before either signal goes out, so listeners meet the new
// state.
void EmojiPanel::pick(const QString &emoji) {
    m_recents = uniqueRecents(QStringList{emoji} + m_recents);
    Q_EMIT picked(emoji);
    Q_EMIT recentsChanged(m_recents);
    // Cells do not move under the pointer while the panel is open; the recent row catches up when it
    // is shown next.
    if (!isVisible()) showRecents();
}

void EmojiPanel::showRecents() {
    m_cells->rebuild(m_recents, m_texts);
    // Spans belong to row numbers, and those shift: an eighth recent emoji adds a row and moves
    // every later heading down by one. Old spans left in place would cover emoji.
    m_grid->clearSpans();
    for (int row = 0; row < m_cells->rowCount(); ++row) {
        if (m_cells->kind(row) == Cells::Kind::Emoji) continue;
        m_grid->setSpan(row, 0, 1, kColumns);
        if (m_cells->kind(row) == Cells::Kind::Heading) {
            m_grid->verticalHeader()->resizeSection(row, kHeadingRowHeight);
        }
    }
}

void EmojiPanel::scrollToGroup(int group) {
    // Scrolling leaves the current cell where it was; only the view moves, with the heading at its
    // top edge.
    m_grid->scrollTo(m_cells->index(m_cells->headingRow(group), 0), QAbstractItemView::PositionAtTop);
}

void EmojiPanel::updateBackspaceIcon() {
    // A direction change may reach changeEvent() before the button exists; makeGroupBar() calls
    // this again once it does.
    if (!m_backspace) return;
    const QIcon icon = materialIcon(QStringLiteral("backspace"), Theme::forMode(m_dark).text(), kBarIconSize);
    // Backspace takes away what lies before the cursor, which in right-to-left text is on its right.
    m_backspace->setIcon(layoutDirection() == Qt::RightToLeft ? mirrored(icon, kBarIconSize) : icon);
}

} // namespace nuvaro
