/*
 * Turns one set of colour tokens, chosen by the dark flag, into the two forms Qt takes: a QPalette
 * and a style sheet. Both read the same accessors, so a changed token reaches both. The sheet is a
 * template whose %NAME% marks are replaced by colours and font families at the end of
 * styleSheet(). A Theme holds no link to the widgets: after a change of mode, a new one has to be
 * made and its results applied again.
 */
#include "ui/utils/theme.h"

#include "ui/utils/app_fonts.h"

namespace nuvaro {

// Writes the alpha as Qt style sheets take it, from 0 to 255, not as the 0 to 1 of web CSS: black
// at alpha 60 becomes "rgba(0,0,0,60)". Keeping the alpha lets translucent tokens pass through
// unchanged.
QString cssColor(const QColor &color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

Theme Theme::forMode(bool dark) {
    return Theme(dark);
}

// Serves code that paints with palette roles instead of the sheet, as OverlayDialog does with
// Window and ReorderListView with Highlight.
QPalette Theme::palette() const {
    QPalette palette;
    // Without a colour group, setColor sets the active, inactive and disabled groups alike, so the
    // palette by itself does not grey out disabled widgets; the sheet's :disabled rules do that
    // for buttons and menu items.
    palette.setColor(QPalette::Window, page());
    palette.setColor(QPalette::WindowText, text());
    palette.setColor(QPalette::Base, input());
    palette.setColor(QPalette::AlternateBase, bar());
    palette.setColor(QPalette::Text, text());
    palette.setColor(QPalette::PlaceholderText, mutedText());
    palette.setColor(QPalette::Button, bar());
    palette.setColor(QPalette::ButtonText, text());
    palette.setColor(QPalette::Highlight, primary());
    palette.setColor(QPalette::HighlightedText, onPrimary());
    palette.setColor(QPalette::Link, primary());
    palette.setColor(QPalette::ToolTipBase, bar());
    palette.setColor(QPalette::ToolTipText, text());
    return palette;
}

// Where two rules are equally specific, the later one wins, so their order matters: :pressed
// stands after :hover because a pressed button is usually hovered too. Qt matches property
// selectors when a widget is polished; set "role", "focused" or "emphasis" before that, or
// unpolish and polish the widget after changing them.
QString Theme::styleSheet() const {
    // One sheet for the whole console, built from the tokens above; widgets opt into roles with the
    // dynamic property "role" rather than carrying colours of their own.
    QString sheet = QStringLiteral(R"(
* { font-family: "%FONT%"; font-size: 13px; color: %TEXT%; }
QWidget#page, QDialog { background: %PAGE%; }
QLabel { background: transparent; }
QLabel[role="title"] { font-size: 16px; font-weight: bold; }
QLabel[role="muted"] { color: %MUTED%; font-weight: 300; }
QLabel[role="icon"] { font-family: "%ICONS%"; }
QFrame[role="card"] { background: %PAGE%; border: 1px solid %BORDER%; border-radius: 12px; }
QFrame[role="bar"] { background: %BAR%; }
QFrame[role="input"] { background: %INPUT%; border: 1px solid %BORDER%; border-radius: 8px; }
QFrame[role="input"][focused="true"] { border: 1px solid %PRIMARY%; }
QLineEdit, QPlainTextEdit, QTextEdit, QTimeEdit { background: %INPUT%; border: 1px solid %BORDER%;
  border-radius: 8px; padding: 4px 8px; selection-background-color: %PRIMARY%; selection-color: white; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QTimeEdit:focus { border: 1px solid %PRIMARY%; }
QLineEdit[role="bare"] { border: none; background: transparent; padding: 0; }
QTextBrowser[role="bare"] { border: none; background: transparent; padding: 0; }
QPushButton { background: %BAR%; border: 1px solid %BORDER%; border-radius: 8px; padding: 8px 16px; }
QPushButton:hover { background: %HOVER%; }
QPushButton:pressed { background: %PRESSED%; }
QPushButton:focus { border: 1px solid %PRIMARY%; }
QPushButton:disabled { color: %MUTED%; }
QPushButton[role="filled"] { background: %PRIMARY%; color: white; border: none; font-weight: bold; }
QPushButton[role="filled"]:hover { background: %PRIMARY_HOVER%; }
QPushButton[role="filled"]:pressed { background: %PRIMARY_PRESSED%; }
QPushButton[role="filled"]:focus { border: 2px solid %FOCUS_RING%; }
QPushButton[role="filled"]:disabled { background: %BORDER%; color: %MUTED%; }
QPushButton[role="text"] { background: transparent; border: none; color: %PRIMARY%; padding: 8px 12px; }
QPushButton[role="text"]:hover { background: %HOVER%; }
QPushButton[role="text"]:focus { background: %HOVER%; }
QPushButton[role="text"][emphasis="true"] { font-weight: bold; }
QPushButton[role="danger"] { background: transparent; color: %DANGER%; border: 1px solid %DANGER%; }
QPushButton[role="danger"]:hover { background: %HOVER%; }
QToolButton { background: transparent; border: 1px solid transparent; border-radius: 8px; padding: 4px; }
QToolButton:hover { background: %HOVER%; }
QToolButton:pressed, QToolButton:open { background: %PRESSED%; }
QToolButton:focus { border: 1px solid %PRIMARY%; }
QToolButton::menu-indicator { image: none; width: 0px; }
QMenu { background: %PAGE%; border: 1px solid %BORDER%; border-radius: 8px; padding: 6px 0; }
QMenu::item { padding: 8px 24px 8px 16px; background: transparent; }
QMenu::item:selected { background: %HOVER%; }
QMenu::item:disabled { color: %MUTED%; }
QMenu::separator { height: 1px; background: %BORDER%; margin: 6px 8px; }
QMenu::icon { padding-left: 8px; }
QPushButton[role="floating"] { border-radius: 13px; padding: 6px 14px; border: 1px solid %BORDER%; }
QAbstractButton[role="row"] { background: transparent; border: none; border-radius: 8px; text-align: left; }
QAbstractButton[role="row"]:hover { background: %HOVER%; }
QAbstractButton[role="row"]:pressed { background: %PRESSED%; }
QAbstractButton[role="row"]:focus { background: %HOVER%; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }
QScrollBar::handle:vertical { background: %SCROLL%; border-radius: 3px; min-height: 32px; }
QScrollBar:horizontal { background: transparent; height: 8px; margin: 2px; }
QScrollBar::handle:horizontal { background: %SCROLL%; border-radius: 3px; min-width: 32px; }
QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page { background: none; border: none; }
QToolTip { background: %BAR%; color: %TEXT%; border: 1px solid %BORDER%; border-radius: 6px; padding: 4px 8px; }
)");
    // White or black at alpha 60, about a quarter opaque, lets the scroll handle show on the page
    // while the content still shows through.
    const QColor scroll = m_dark ? QColor(255, 255, 255, 60) : QColor(0, 0, 0, 60);
    // A mark added to the sheet needs a line here too; left unreplaced, it stays in the text and
    // its declaration is not valid.
    sheet.replace(QStringLiteral("%FONT%"), AppFonts::textFamily());
    sheet.replace(QStringLiteral("%ICONS%"), AppFonts::iconFamily());
    sheet.replace(QStringLiteral("%TEXT%"), cssColor(text()));
    sheet.replace(QStringLiteral("%MUTED%"), cssColor(mutedText()));
    sheet.replace(QStringLiteral("%PAGE%"), cssColor(page()));
    sheet.replace(QStringLiteral("%BAR%"), cssColor(bar()));
    sheet.replace(QStringLiteral("%INPUT%"), cssColor(input()));
    sheet.replace(QStringLiteral("%BORDER%"), cssColor(border()));
    sheet.replace(QStringLiteral("%HOVER%"), cssColor(hover()));
    sheet.replace(QStringLiteral("%PRESSED%"), cssColor(pressed()));
    // The percentages scale the colour's HSV value: a value of 200 becomes 224 with lighter(112)
    // and about 174 with darker(115).
    sheet.replace(QStringLiteral("%PRIMARY_HOVER%"), cssColor(primary().lighter(112)));
    sheet.replace(QStringLiteral("%PRIMARY_PRESSED%"), cssColor(primary().darker(115)));
    // A filled button already has the primary colour, so a primary border would not show on it;
    // the ring is white in dark mode and a clearly darker primary in light mode.
    sheet.replace(QStringLiteral("%FOCUS_RING%"),
                  cssColor(m_dark ? QColor(Qt::white) : primary().darker(140)));
    // The closing percent sign is part of the mark, so this does not touch %PRIMARY_HOVER% or
    // %PRIMARY_PRESSED%, whatever the order of the lines.
    sheet.replace(QStringLiteral("%PRIMARY%"), cssColor(primary()));
    sheet.replace(QStringLiteral("%DANGER%"), cssColor(danger()));
    sheet.replace(QStringLiteral("%SCROLL%"), cssColor(scroll));
    return sheet;
}

} // namespace nuvaro
