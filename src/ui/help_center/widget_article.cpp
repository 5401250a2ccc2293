/*
 * Builds a read-only page from an article's elements: a Back button above a scrolling column with
 * one view per known element. All views are made once, in the constructor, and links and media
 * presses from them meet in the single m_opener. The page never closes itself; Back and Escape
 * only emit closeRequested() and leave the rest to the opener of the page.
 */
#include "ui/help_center/widget_article.h"

#include "core/l10n/app_localizations.h"
#include "ui/help_center/article_element_painting.h"
#include "ui/help_center/article_media_view.h"
#include "ui/utils/centered_column.h"
#include "ui/utils/copyable_selectable_text.h"
#include "ui/utils/link_opener.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

namespace look = article_element_painting;

constexpr int kPageWidth = 640;

} // namespace

WidgetArticle::WidgetArticle(UiContext &context, HelpQustion article, MWidget widget, bool dark,
                             QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_article(std::move(article))
    , m_dark(dark)
    , m_opener([this](const QUrl &url) { openLink(this, url, m_context.texts()); }) {
    // From here on the article is read through m_article, as the parameter has been moved from.
    // The default opener captures `this`, which holds because the page owns it.
    setObjectName(QStringLiteral("page"));
    setAttribute(Qt::WA_StyledBackground);
    const AppLocalizations &texts = context.texts();
    // The widget's own colour, or else the light theme's primary, even when the page itself is
    // dark.
    const QColor colour = widget.config.color.value_or(Theme::forMode(false).primary());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(12, 10, 12, 6);
    // The arrow points the way back: to the right in right-to-left text.
    const QString arrow =
        texts.isRightToLeft() ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back");
    auto *back = new QPushButton(materialIcon(arrow, colour, 20), texts.artBack(), this);
    back->setObjectName(QStringLiteral("articleBack"));
    back->setProperty("role", QStringLiteral("text"));
    back->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, &WidgetArticle::closeRequested);
    bar->addWidget(back);
    bar->addStretch(1);
    layout->addLayout(bar);
    m_back = back;

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 8, 0, 24);
    column->setSpacing(14);
    for (const HelpElement &element : m_article.elements) {
        // An element without a view is skipped, so positions in m_views can differ from those in
        // the article: with an unknown kind second of three, m_views has two entries and the third
        // element is at index 1.
        if (QWidget *view = elementView(element, content)) {
            column->addWidget(view);
            m_views.append(view);
        }
    }
    // Takes up the spare height, so a short article stays at the top.
    column->addStretch(1);
    layout->addWidget(scrollingColumn(content, kPageWidth, this), 1);
    // Lets the page itself hold the keyboard focus, so Escape works without a child being focused.
    setFocusPolicy(Qt::StrongFocus);
}

// Picks the view by the element's type: a muted placeholder for empty text, selectable text, a
// media view, or null. The view belongs to `parent`; the caller adds it to the layout.
QWidget *WidgetArticle::elementView(const HelpElement &element, QWidget *parent) {
    if (look::isText(element.type)) {
        if (element.data.isEmpty()) {
            auto *placeholder = new QLabel(look::textPlaceholder(element.type, m_context.texts()), parent);
            placeholder->setFont(look::textFont(element.type, placeholder->font()));
            placeholder->setProperty("role", QStringLiteral("muted"));
            return placeholder;
        }
        auto *text = new CopyableSelectableText(m_context.texts(), element.data,
                                                layoutDirection() == Qt::LeftToRight, m_dark, parent);
        text->setFont(look::textFont(element.type, text->font()));
        // Goes through the member at the time of the press instead of copying the opener. The
        // views already exist when setOpener() can be called, so a copy would keep the old one.
        text->setOpener([this](const QUrl &url) { m_opener(url); });
        return text;
    }
    if (element.type == QLatin1String("picture") || element.type == QLatin1String("video") ||
        element.type == QLatin1String("aparat")) {
        auto *media = new ArticleMediaView(element, m_context.pictures(), m_dark, parent);
        const AppLocalizations &texts = m_context.texts();
        media->setAccessibleName(element.type == QLatin1String("picture") ? texts.artImage()
                                                                          : texts.artVideo());
        connect(media, &ArticleMediaView::openRequested, this, [this](const QUrl &url) { m_opener(url); });
        return media;
    }
    return nullptr; // a kind this version does not know is left out
}

// The opener must not be empty: calling an empty std::function throws std::bad_function_call at
// the next press.
void WidgetArticle::setOpener(Opener opener) {
    m_opener = std::move(opener);
}

void WidgetArticle::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nuvaro
