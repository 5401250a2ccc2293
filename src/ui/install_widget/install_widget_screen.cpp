/*
 * Builds the page that shows how to put a widget on a site. The constructor asks
 * buildSettingsFrame for the surrounding frame and puts the result of buildContent into it: a
 * scrolling column with the HTML code, the WordPress button and the stand-alone page. Code and
 * address are worked out on demand from the widget's au and the configured service base, so what
 * is shown and what a button acts on come from the same two methods. The OK button, the frame's
 * back signal and Escape all end in closeRequested; hiding or deleting the screen is left to
 * whoever receives it.
 */
#include "ui/install_widget/install_widget_screen.h"

#include "app/app_context.h"
#include "app/config.h"
#include "core/install_code.h"
#include "core/l10n/app_localizations.h"
#include "ui/install_widget/wordpress_installation.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/clipboard_copy.h"
#include "ui/utils/link_opener.h"
#include "ui/utils/retry_panel.h"
#include "ui/utils/settings_frame.h"
#include "ui/utils/settings_nav_bar.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kColumnWidth = 650;

// The look comes from the "role" property, which style sheet selectors can match; no font is set
// here.
QLabel *heading(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setProperty("role", QStringLiteral("title"));
    return label;
}

QLabel *hint(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setProperty("role", QStringLiteral("muted"));
    label->setWordWrap(true);
    return label;
}

// The plug-in's tile: a round "W" stands for the platform.
QPixmap wordpressMark() {
    // A new pixmap holds undefined pixels, so it is cleared to transparent first; otherwise the
    // corners outside the circle would show garbage.
    QPixmap mark(40, 40);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    // The disc is drawn with the brush alone. Text is drawn with the pen, which is why a white one
    // is set again before the letter.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(0x21, 0x75, 0x9B));
    painter.drawEllipse(0, 0, 40, 40);
    QFont face = painter.font();
    face.setBold(true);
    // Sized in pixels, not points, so the letter keeps its proportion to the 40-pixel disc
    // whatever the font resolution.
    face.setPixelSize(24);
    painter.setFont(face);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, QStringLiteral("W"));
    return mark;
}

} // namespace

// The setup parameter is moved into m_setup, so the body reads only the member. buildContent also
// relies on m_setup and must run after it is filled.
InstallWidgetScreen::InstallWidgetScreen(UiContext &context, Setup setup, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup)) {
    const AppLocalizations &texts = context.texts();
    const SettingsFrame frame =
        buildSettingsFrame(this, texts.installTitle(), m_setup.widget.name, QString(), texts, m_setup.dark);
    connect(frame.bar, &SettingsNavBar::backRequested, this, &InstallWidgetScreen::closeRequested);
    QWidget *content = buildContent(frame.pages);
    frame.pages->addWidget(content);
    frame.pages->setCurrentWidget(content);
}

QString InstallWidgetScreen::installCode() const {
    return getWidgetHtmlCode(m_setup.widget.au, m_context.app().config().serviceBaseAddress);
}

QUrl InstallWidgetScreen::pageAddress() const {
    return standAlonePageAddress(m_setup.widget.au, m_context.app().config().serviceBaseAddress);
}

// Makes a card with read-only text over its button. Callers create the button without a parent;
// the box takes it over here and deletes it with itself.
QWidget *InstallWidgetScreen::textBox(const QString &text, const QString &name, QPushButton *action,
                                      QWidget *parent) {
    auto *box = new QFrame(parent);
    box->setProperty("role", QStringLiteral("card"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(12, 12, 12, 12);
    // Read-only text offers copying and selecting all; the code's long tokens wrap anywhere.
    auto *shown = new QPlainTextEdit(text, box);
    shown->setReadOnly(true);
    shown->setAccessibleName(name);
    // Code and addresses read left to right even when the interface language runs the other way.
    shown->setLayoutDirection(Qt::LeftToRight);
    shown->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    shown->setFrameShape(QFrame::NoFrame);
    shown->setStyleSheet(
        QStringLiteral("QPlainTextEdit { font-family: monospace; font-size: 12px; border: none; "
                       "background: transparent; }"));
    // Counts line breaks, not wrapped lines: text with three breaks is 4 lines and gets the
    // 240-high box, which scrolls if needed, while an address without a break gets 36.
    const int lines = text.count(u'\n') + 1;
    shown->setFixedHeight(lines > 1 ? 240 : 36);
    column->addWidget(shown);
    action->setParent(box);
    column->addWidget(action, 0, Qt::AlignLeading);
    return box;
}

QWidget *InstallWidgetScreen::buildContent(QWidget *parent) {
    const AppLocalizations &texts = m_context.texts();
    auto *scroll = new QScrollArea(parent);
    // Lets the content follow the width of the area instead of staying at its own preferred size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 16, 0, 24);
    column->setSpacing(8);
    column->addWidget(heading(texts.installHtmlCode(), body));
    column->addWidget(hint(texts.installHtmlHint(), body));
    m_copy = new QPushButton(texts.installCopy());
    m_copy->setObjectName(QStringLiteral("installCopy"));
    connect(m_copy, &QPushButton::clicked, this,
            [this] { copyToClipboard(this, installCode(), m_context.texts()); });
    column->addWidget(textBox(installCode(), texts.installHtmlCode(), m_copy, body));
    column->addSpacing(12);
    column->addWidget(heading(texts.installExtensions(), body));
    column->addWidget(hint(texts.installExtensionsHint(), body));
    m_wordpress = new QPushButton(QIcon(wordpressMark()), QStringLiteral("WordPress"), body);
    m_wordpress->setObjectName(QStringLiteral("installWordpress"));
    m_wordpress->setIconSize(QSize(40, 40));
    m_wordpress->setMinimumHeight(60);
    connect(m_wordpress, &QPushButton::clicked, this, &InstallWidgetScreen::openWordpress);
    column->addWidget(m_wordpress, 0, Qt::AlignLeading);
    column->addSpacing(12);
    column->addWidget(heading(texts.installSpecialPage(), body));
    column->addWidget(hint(texts.installSpecialPageHint(), body));
    m_openPage = new QPushButton(texts.installOpenPage());
    m_openPage->setObjectName(QStringLiteral("installOpenPage"));
    // The address is built again at the click, by the same method that fills the box below.
    connect(m_openPage, &QPushButton::clicked, this,
            [this] { openLink(this, pageAddress(), m_context.texts()); });
    // The fully encoded form turns characters outside ASCII into percent escapes, so the shown
    // address survives being pasted elsewhere.
    column->addWidget(
        textBox(pageAddress().toString(QUrl::FullyEncoded), texts.installSpecialPage(), m_openPage, body));
    column->addSpacing(16);
    m_ok = new QPushButton(texts.installOk(), body);
    m_ok->setObjectName(QStringLiteral("installOk"));
    m_ok->setProperty("role", QStringLiteral("filled"));
    m_ok->setFixedSize(180, 49);
    connect(m_ok, &QPushButton::clicked, this, &InstallWidgetScreen::closeRequested);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    // Takes up the spare height of a tall window, so the sections stay together at the top.
    column->addStretch(1);
    scroll->setWidget(centeredColumn(body, kColumnWidth, scroll));
    return scroll;
}

// exec() runs its own event loop and returns once the dialog is closed, so the dialog can live on
// the stack.
void InstallWidgetScreen::openWordpress() {
    WordpressInstallation dialog(this, m_setup.widget.au, m_context.app().config().serviceBaseAddress,
                                 m_context.texts(), m_setup.dark);
    dialog.exec();
}

// Other keys go on to QWidget, which leaves them unaccepted for the parent to handle.
void InstallWidgetScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
