/*
 * Renders plain text as HTML with clickable addresses in a browser widget that grows to its full
 * height instead of scrolling. An address travels percent-encoded inside its anchor and is decoded
 * and checked when it is activated, before it reaches the opener. A selection is stored in
 * m_selected and brings up a copy button that belongs to the window rather than to this widget, so
 * hiding and destroying the text have to take care of the button themselves.
 */
#include "ui/utils/copyable_selectable_text.h"

#include "core/bidi_text.h"
#include "core/link_text.h"
#include "ui/utils/clipboard_copy.h"
#include "ui/utils/link_opener.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocumentFragment>

namespace nuvaro {

CopyableSelectableText::CopyableSelectableText(const AppLocalizations &texts, const QString &text,
                                               bool buttonOnLeft, bool dark, QWidget *parent,
                                               Qt::Alignment alignment)
    : QTextBrowser(parent)
    , m_texts(texts)
    , m_source(text)
    , m_buttonOnLeft(buttonOnLeft)
    , m_dark(dark)
    , m_opener([this](const QUrl &url) { openLink(this, url, m_texts); }) {
    setProperty("role", QStringLiteral("bare"));
    // The browser would otherwise load a clicked link itself. With this off it still emits
    // anchorClicked, and activate decides what happens.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                            Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Without a margin, the measured document height is that of the text alone.
    document()->setDocumentMargin(0);
    setHtml(toHtml(text));
    // Alignment belongs to the blocks, which setHtml replaces, so it is applied after the text is
    // set.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(alignment);
        cursor.setBlockFormat(format);
    }
    connect(this, &QTextBrowser::anchorClicked, this, &CopyableSelectableText::activate);
    connect(this, &QTextEdit::selectionChanged, this, &CopyableSelectableText::onSelectionChanged);
}

CopyableSelectableText::~CopyableSelectableText() {
    // The button is the window's child and would outlive this text. The guarded pointer is null if
    // the window has already deleted it.
    if (m_button) m_button->deleteLater();
}

// Walks the links in order, escaping the text between them. The spans index the neutralized text,
// not the original, and must come in ascending order without overlap. Both anchor values go into
// one arg call, because an encoded address may contain "%2F", whose "%2" a second call would take
// for a placeholder.
QString CopyableSelectableText::toHtml(const QString &written) {
    const QString text = neutralizeBidiControls(written);
    QString html;
    qsizetype position = 0;
    for (const LinkSpan &span : detectLinks(text)) {
        html += text.mid(position, span.start - position).toHtmlEscaped();
        // The address is kept whole in the anchor; what it may open is decided when it is activated. It
        // reads left to right inside a Persian sentence: "shop.example/cart/" keeps its slash at the end.
        const QString anchor =
            QStringLiteral("<a href=\"%1\" style=\"color:#448AFF; text-decoration:underline;\">%2</a>")
                .arg(QString::fromUtf8(QUrl::toPercentEncoding(span.raw)), span.display.toHtmlEscaped());
        html += isolateLtr(anchor);
        // The next stretch starts after the address as written: a span at 4 with length 14
        // continues at 18.
        position = span.start + span.length;
    }
    html += text.mid(position).toHtmlEscaped();
    // Done after the escaping, which would otherwise turn the inserted tags into visible text.
    html.replace(u'\n', QStringLiteral("<br>"));
    return html;
}

void CopyableSelectableText::activate(const QUrl &link) {
    const QString raw = QUrl::fromPercentEncoding(link.toString(QUrl::FullyEncoded).toUtf8());
    if (const auto target = safeLinkTarget(raw)) m_opener(*target);
}

int CopyableSelectableText::heightForWidth(int width) const {
    // Measured on a copy, because setting a width on the live document would lay out the displayed
    // text again. A height of 40.2 rounds up to 41 and returns 43.
    QTextDocument *doc = document()->clone();
    doc->setTextWidth(width);
    const int height = qCeil(doc->size().height());
    delete doc;
    return height + 2;
}

QSize CopyableSelectableText::sizeHint() const {
    // Short text still asks for 120: an ideal width of 80 gives 82, which is raised.
    const int width = qMax(120, qCeil(document()->idealWidth()) + 2);
    return {width, heightForWidth(width)};
}

QSize CopyableSelectableText::minimumSizeHint() const {
    // The height is measured at the present width, so a layout that respects the minimum does not
    // cut off wrapped lines.
    return {60, heightForWidth(qMax(60, width()))};
}

QMimeData *CopyableSelectableText::createMimeDataFromSelection() const {
    auto *data = new QMimeData;
    data->setText(neutralizeBidiControls(textCursor().selection().toPlainText()));
    return data;
}

void CopyableSelectableText::resizeEvent(QResizeEvent *event) {
    QTextBrowser::resizeEvent(event);
    const int wanted = heightForWidth(width());
    // Setting the height causes another resize event. The wanted height depends on the width
    // alone, so the second pass finds it met and the recursion ends.
    if (height() != wanted) setFixedHeight(wanted);
}

void CopyableSelectableText::hideEvent(QHideEvent *event) {
    // Being a child of the window, the button would stay on screen after the text is gone.
    if (m_button) m_button->hide();
    QTextBrowser::hideEvent(event);
}

void CopyableSelectableText::onSelectionChanged() {
    // What is copied is what was written: the only direction controls in the text are the isolates
    // added for showing it.
    m_selected =
        neutralizeBidiControls(textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    if (m_selected.isEmpty()) {
        if (m_button) m_button->hide();
        return;
    }
    if (!m_button) {
        // Created at the first selection and then reused. As a child of the window it can float
        // above the neighbouring widgets without being clipped to this one.
        m_button = new QPushButton(window());
        m_button->setProperty("role", QStringLiteral("floating"));
        m_button->setAccessibleName(QStringLiteral("Copy"));
        auto *row = new QHBoxLayout(m_button);
        row->setContentsMargins(12, 4, 14, 4);
        row->setSpacing(6);
        auto *icon = new MaterialIcon(QStringLiteral("content_copy"), 16, m_button);
        auto *label = new QLabel(QStringLiteral("Copy"), m_button);
        const QColor ink = m_dark ? QColor(Qt::white) : QColor(Qt::black);
        icon->setColor(ink);
        label->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(ink)));
        row->addWidget(icon);
        row->addWidget(label);
        // A push button sizes itself by its own text, which is empty here, so the size comes from
        // the row holding the icon and label.
        m_button->setMinimumSize(row->sizeHint());
        m_button->setStyleSheet(m_dark ? QStringLiteral("background:#DD000000; color:white;")
                                       : QStringLiteral("background:white; color:black;"));
        m_button->setCursor(Qt::PointingHandCursor);
        connect(m_button, &QPushButton::clicked, this, [this] {
            m_button->hide();
            copyToClipboard(this, m_selected, m_texts);
        });
    }
    // Placed anew at each selection change, since the text may have moved or the window been
    // resized meanwhile.
    placeButton();
    m_button->show();
    m_button->raise();
}

void CopyableSelectableText::placeButton() {
    QWidget *top = window();
    m_button->resize(m_button->minimumSize());
    const QPoint origin = mapTo(top, QPoint(0, 0));
    // With a window 1000 wide and a button 90 wide, x is 200 on the left or 1000 - 200 - 90 = 710
    // on the right. The button sits 50 above the text's top, or at 0 if that would leave the
    // window.
    const int x = m_buttonOnLeft ? 200 : top->width() - 200 - m_button->width();
    m_button->move(x, qMax(0, origin.y() - 50));
}

} // namespace nuvaro
