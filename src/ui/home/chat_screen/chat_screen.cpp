/*
 * Shows one conversation and turns what the operator does into events for the bloc. Control runs
 * in a circle: a widget's signal ends in m_bloc->add, the bloc's stateChanged calls onState, and
 * showState draws the state the bloc then holds. The last message state is kept in m_shown, which
 * is empty until messages have been drawn, so handlers check it before they read the conversation
 * from it. m_rowLimit says how many messages back the list reaches, and drawRows makes the rows
 * anew through buildChatRows. Texts, files and voice recordings are gathered in different ways but
 * all leave as events to the bloc.
 */
#include "ui/home/chat_screen/chat_screen.h"

#include "app/app_context.h"
#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "core/overloaded.h"
#include "core/random_code.h"
#include "ui/help_center/widget_article.h"
#include "ui/home/bloc/colleague_activity.h"
#include "ui/home/chat_screen/bloc/chat_screen_bloc.h"
#include "ui/home/chat_screen/chat_attachment.h"
#include "ui/home/chat_screen/chat_attachment_preview.h"
#include "ui/home/chat_screen/chat_input_field.h"
#include "ui/home/chat_screen/chat_message_model.h"
#include "ui/home/chat_screen/chat_message_view.h"
#include "ui/home/chat_screen/chat_rows_builder.h"
#include "ui/home/chat_screen/chat_team_strip.h"
#include "ui/home/chat_screen/colleague_awareness.h"
#include "ui/home/chat_screen/emoji_panel.h"
#include "ui/home/chat_screen/file_message.h"
#include "ui/home/chat_screen/message_preview.h"
#include "ui/home/chat_screen/voice_playback.h"
#include "ui/home/chat_screen/voice_recorder.h"
#include "ui/home/colleague_chat.h"
#include "ui/home/conversation_ownership.h"
#include "ui/image_view/image_view_screen.h"
#include "ui/utils/activity_indicator.h"
#include "ui/utils/alert_dialog.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/elided_label.h"
#include "ui/utils/file_chooser.h"
#include "ui/utils/clipboard_copy.h"
#include "ui/utils/focus_registry.h"
#include "ui/utils/heading_button.h"
#include "ui/utils/isolated_widget.h"
#include "ui/utils/link_opener.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/page_stack.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/spell_checking.h"
#include "ui/utils/theme.h"
#include "ui/utils/ui_context.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

// A page over the chat: on the window's stack of pages when there is one, else a window of its own.
template <class Page>
void showOver(QWidget *from, Page *page) {
    PageStack *stack = nullptr;
    // The search starts above from, so the nearest PageStack among its ancestors gets the page.
    for (QWidget *up = from->parentWidget(); up && !stack; up = up->parentWidget())
        stack = qobject_cast<PageStack *>(up);
    if (stack) {
        QObject::connect(page, &Page::closeRequested, stack, [stack] { stack->pop(); });
        stack->push(page);
    } else {
        // Without a stack nothing else takes the page over, so closing it must also delete it.
        page->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(page, &Page::closeRequested, page, &QWidget::close);
        page->showMaximized();
    }
}

// The window width, in pixels, from which maxBubble uses its wide formula.
constexpr int kWideThreshold = 1200;
constexpr int kNoticeMs = 4000;
// The number of messages a list starts with, and goes back to while the reader follows the newest.
constexpr int kFirstRows = 150;
// How much further back the list reaches when the reader gets to the top. Half of it is kept as a
// margin above a revealed message.
constexpr int kOlderRows = 100;

QToolButton *iconButton(const QString &icon, const QString &tip, const QColor &color, QWidget *parent) {
    return iconToolButton(icon, color, tip, 24, parent);
}

} // namespace

// Builds the widgets first, then the look, and connects the bloc's states last, so that no state
// is drawn into widgets that do not exist yet. m_view and m_playback must be there before
// updateLook, which hands the playback to the view. With load false the constructor neither draws
// the bloc's state nor asks for a load.
ChatScreen::ChatScreen(UiContext &context, Setup setup, QWidget *parent, bool load,
                       std::shared_ptr<ChatScreenBloc> bloc)
    : QWidget(parent)
    , m_context(context)
    , m_setup(std::move(setup))
    , m_bloc(bloc ? std::move(bloc) : ChatScreenBloc::create(context.app(), m_setup.widgets)) {
    setObjectName(QStringLiteral("chatScreen"));
    // Without this Qt calls neither dragEnterEvent nor dropEvent for the screen.
    setAcceptDrops(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // page must have its layout by now, because buildHeader adds the header to page->layout().
    buildHeader(page);

    m_pages = new QStackedWidget(page);
    m_loading = new QWidget(m_pages);
    auto *loadingLayout = new QVBoxLayout(m_loading);
    loadingLayout->addWidget(new ActivityIndicator(36, m_loading), 0, Qt::AlignCenter);
    m_pages->addWidget(m_loading);

    auto *content = new QWidget(m_pages);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    m_teams = new ChatTeamStrip(m_setup.dark, content);
    m_teams->hide();
    connect(m_teams, &ChatTeamStrip::chosen, this,
            [this](const Team &team) { m_bloc->add(ChatScreenChangeTeam{team}); });
    contentLayout->addWidget(m_teams);

    m_listPages = new QStackedWidget(content);
    m_model = new ChatMessageModel(this);
    m_view = new ChatMessageView(m_model, m_listPages);
    m_placeholder = new QWidget(m_listPages);
    {
        auto *layout = new QVBoxLayout(m_placeholder);
        layout->addStretch(1);
        auto *icon = new MaterialIcon(QStringLiteral("chat_bubble_outline"), 72, m_placeholder);
        icon->setColor(Theme::forMode(m_setup.dark).mutedText());
        layout->addWidget(icon, 0, Qt::AlignCenter);
        auto *text = new QLabel(context.texts().chatNoMessage(), m_placeholder);
        text->setObjectName(QStringLiteral("chatEmpty"));
        layout->addWidget(text, 0, Qt::AlignCenter);
        layout->addStretch(1);
    }
    m_listPages->addWidget(m_view);
    m_listPages->addWidget(m_placeholder);
    contentLayout->addWidget(m_listPages, 1);
    // Runs after the list has been added, because buildInput appends to the same layout and its
    // widgets belong below the list.
    buildInput(content);
    // This becomes index 1 of m_pages, and drawMessages selects it by that number, so a page added
    // before it would break the switch.
    m_pages->addWidget(content);
    column->addWidget(m_pages, 1);
    outer->addWidget(page);

    m_playback = new VoicePlayback(nullptr, this);
    connect(m_view, &ChatMessageView::replyRequested, this, [this](const QString &key) {
        if (const auto message = messageByKey(key)) m_bloc->add(ChatScreenReplyMessage{*message});
    });
    // The key of a message's row is the message's id, so it can be passed on as the id of the
    // message to retry.
    connect(m_view, &ChatMessageView::retryRequested, this,
            [this](const QString &key) { m_bloc->add(ChatScreenRetryMessage{key}); });
    connect(m_view, &ChatMessageView::menuRequested, this, &ChatScreen::openMessageMenu);
    connect(m_view, &ChatMessageView::pressedWithoutSelecting, this, [this] {
        // The focus goes to the field only when the list holds it. If the keyboard is on some
        // other widget, the press leaves it there.
        if (m_view->hasFocus()) focusReply();
    });
    connect(m_view, &ChatMessageView::olderWanted, this, [this] {
        if (!m_shown) return;
        // The row count includes day labels while the limit counts messages, so the step is not
        // exactly kOlderRows: 150 messages with 5 labels give a limit of 255.
        m_rowLimit = m_model->rowCount() + kOlderRows;
        // Asked for by reading upwards: even a list short enough to show its newest row keeps the older ones.
        drawRows(false);
    });
    connect(m_view, &ChatMessageView::fileActivated, this, &ChatScreen::openFile);
    connect(m_view, &ChatMessageView::articleActivated, this, &ChatScreen::openArticle);
    connect(m_view, &ChatMessageView::linkActivated, this,
            [this](const QUrl &target) { openLink(this, target, m_context.texts()); });
    connect(m_view, &ChatMessageView::playPressed, this, [this](const QString &key) {
        if (const auto message = messageByKey(key)) {
            // A voice message's data is its address. Unless trustedMediaAddress turns it into a
            // valid URL, the press does nothing.
            const QUrl address =
                trustedMediaAddress(message->data, m_context.app().config().serviceBaseAddress,
                                    m_context.app().config().fileHost);
            if (address.isValid()) m_playback->press(message->id, address);
        }
    });
    connect(m_view, &ChatMessageView::seekRequested, this,
            [this](const QString &key, qint64 ms) { m_playback->seek(key, ms); });
    updateLook();
    // In a chat with a colleague, their typing is what the chat is for: the header tells it, with no warning.
    m_colleagueAwareness =
        new ColleagueAwareness(m_setup.colleagues, m_setup.visitor.au, context.texts(), m_colleagueLine,
                               isColleagueChat(m_setup.visitor) ? nullptr : m_colleagueWarning, this);

    connect(m_bloc.get(), &BlocBase::stateChanged, this, &ChatScreen::onState);
    // The bloc may already hold a state, so it is drawn now instead of at the next change. When
    // that state is ChatScreenInitial, drawing it is what starts the load.
    if (load) onState();
}

// The bloc is held by a shared pointer and may have other owners, so it is closed here explicitly
// instead of relying on its destruction.
ChatScreen::~ChatScreen() {
    m_bloc->close();
}

// Adds the header and the thin line below it to the page's layout. Two of its widgets are used
// elsewhere: m_colleagueLine is handed to ColleagueAwareness, and the text of m_nameButton is what
// drawRows passes on as the visitor's name.
void ChatScreen::buildHeader(QWidget *page) {
    const Theme theme = Theme::forMode(m_setup.dark);
    const AppLocalizations &texts = m_context.texts();
    auto *header = new QWidget(page);
    header->setObjectName(QStringLiteral("chatHeader"));
    header->setFixedHeight(56);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(8, 0, 8, 0);
    auto *back = iconButton(QStringLiteral("arrow_forward"), texts.chatBack(), theme.text(), header);
    if (!texts.isRightToLeft()) back->setIcon(materialIcon(QStringLiteral("arrow_back"), theme.text(), 24));
    back->setObjectName(QStringLiteral("chatBack"));
    connect(back, &QToolButton::clicked, this, [this] {
        m_bloc->add(ChatScreenCloseScreen{});
        // Two empty texts mean a plain end of the chat. The other results given by this class
        // start with "noCharge" or "move".
        if (m_setup.result) m_setup.result(QString(), QString());
    });
    row->addWidget(back);
    const Visitor &visitor = m_setup.visitor;
    // A title on the wide layout; on the narrow one, a title that opens the visitor information.
    if (m_setup.wide)
        m_nameButton = new HeadingButton(header);
    else
        m_nameButton = new QPushButton(header);
    showVisitorName(visitor);
    m_nameButton->setObjectName(QStringLiteral("chatName"));
    m_nameButton->setFlat(true);
    m_nameButton->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; padding: 6px 8px; }"
                       "QPushButton:hover, QPushButton:focus { background: %1; }")
            .arg(cssColor(m_setup.wide ? Qt::transparent : theme.hover())));
    if (!m_setup.wide) {
        m_nameButton->setCursor(Qt::PointingHandCursor);
        connect(m_nameButton, &QPushButton::clicked, this, &ChatScreen::infoRequested);
    }
    QFont bold = m_nameButton->font();
    bold.setBold(true);
    m_nameButton->setFont(bold);
    row->addWidget(m_nameButton);
    // Beside the name, giving way to it on a narrow chat.
    m_colleagueLine = new ElidedLabel(QString(), header);
    m_colleagueLine->setObjectName(QStringLiteral("chatColleagueLine"));
    m_colleagueLine->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(theme.mutedText())));
    m_colleagueLine->hide();
    row->addWidget(m_colleagueLine, 1);
    m_headerBusy = new ActivityIndicator(20, header);
    m_headerBusy->hide();
    row->addWidget(m_headerBusy);
    row->addStretch(1);
    // An ip text of "NaN" leaves the menu button out. showMenu places its menu by that button, and
    // it is connected here only once the button has been made.
    if (visitor.ip != QStringLiteral("NaN")) {
        m_menuButton = iconButton(QStringLiteral("more_vert"), texts.chatMenu(), theme.text(), header);
        m_menuButton->setObjectName(QStringLiteral("chatMenu"));
        connect(m_menuButton, &QToolButton::clicked, this, &ChatScreen::showMenu);
        row->addWidget(m_menuButton);
    }
    page->layout()->addWidget(header);
    auto *line = new QFrame(page);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(cssColor(theme.border())));
    page->layout()->addWidget(line);
}

// Direction control characters in a name could reorder the text around it, so they are neutralised
// first. Rows take the visitor's name from this button, so a change made here reaches their spoken
// text at the next drawRows.
void ChatScreen::showVisitorName(const Visitor &visitor) {
    m_nameButton->setText(neutralizeBidiControls(chatPartyName(visitor)));
    m_nameButton->setAccessibleName(m_nameButton->text()); // a heading says only its name
}

// Adds everything below the list. The order of the calls is the order on screen: first the strips
// that show only when needed, from the typing line to the colleague warning, then the input row,
// then the emoji panel.
void ChatScreen::buildInput(QWidget *content) {
    const Theme theme = Theme::forMode(m_setup.dark);
    const AppLocalizations &texts = m_context.texts();
    // The cast holds because the constructor gives content a QVBoxLayout. With another kind of
    // layout it would be undefined behaviour.
    auto *layout = static_cast<QVBoxLayout *>(content->layout());

    m_typing = new QWidget(content);
    {
        auto *row = new QHBoxLayout(m_typing);
        row->setContentsMargins(12, 4, 12, 4);
        m_typingText = new QLabel(m_typing);
        m_typingText->setObjectName(QStringLiteral("chatTyping"));
        m_typingText->setLayoutDirection(Qt::LeftToRight);
        m_typingText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_typingText->setWordWrap(true);
        m_typingText->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(theme.mutedText())));
        row->addWidget(new ActivityIndicator(16, m_typing));
        row->addWidget(m_typingText, 1);
    }
    m_typing->hide();
    layout->addWidget(m_typing);

    m_uploadFailed = new QWidget(content);
    {
        auto *row = new QHBoxLayout(m_uploadFailed);
        row->setContentsMargins(12, 4, 12, 4);
        m_uploadFailedText = new QLabel(m_uploadFailed);
        m_uploadFailedText->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(theme.danger())));
        auto *again = new QPushButton(texts.chatSendAgain(), m_uploadFailed);
        again->setObjectName(QStringLiteral("chatUploadAgain"));
        // Neither retry nor dismiss carries a file: the upload they mean is the one the bloc
        // reported in its state as failed.
        connect(again, &QPushButton::clicked, this, [this] { m_bloc->add(ChatScreenRetryUpload{}); });
        auto *dismiss = new QPushButton(texts.chatDismiss(), m_uploadFailed);
        dismiss->setFlat(true);
        connect(dismiss, &QPushButton::clicked, this, [this] { m_bloc->add(ChatScreenDropUpload{}); });
        row->addWidget(m_uploadFailedText, 1);
        row->addWidget(again);
        row->addWidget(dismiss);
    }
    m_uploadFailed->hide();
    layout->addWidget(m_uploadFailed);

    m_notice = new QLabel(content);
    m_notice->setObjectName(QStringLiteral("chatNotice"));
    m_notice->setContentsMargins(12, 4, 12, 4);
    m_notice->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(theme.danger())));
    m_notice->hide();
    layout->addWidget(m_notice);

    m_banner = new QWidget(content);
    m_banner->setObjectName(QStringLiteral("chatBanner"));
    {
        auto *row = new QHBoxLayout(m_banner);
        row->setContentsMargins(12, 4, 8, 4);
        m_bannerTitle = new QLabel(m_banner);
        m_bannerTitle->setStyleSheet(
            QStringLiteral("color: %1; font-weight: bold;").arg(cssColor(theme.primary())));
        m_bannerText = new QLabel(m_banner);
        m_bannerText->setObjectName(QStringLiteral("chatBannerText"));
        // Message text is shown here, so markup in it has to appear as typed and not be
        // interpreted.
        m_bannerText->setTextFormat(Qt::PlainText);
        m_botButtons = new QWidget(m_banner);
        new QHBoxLayout(m_botButtons);
        m_botButtons->layout()->setContentsMargins(0, 0, 0, 0);
        auto *close = iconButton(QStringLiteral("close"), texts.chatClose(), theme.mutedText(), m_banner);
        close->setObjectName(QStringLiteral("chatBannerClose"));
        // The same event that Escape sends in reply or edit mode. The banner is not hidden here
        // but by drawBanner, when the bloc's next state no longer calls for it.
        connect(close, &QToolButton::clicked, this, [this] { m_bloc->add(ChatScreenCloseReply{}); });
        row->addWidget(m_bannerTitle);
        row->addWidget(m_bannerText, 1);
        row->addWidget(m_botButtons);
        row->addWidget(close);
    }
    m_banner->hide();
    layout->addWidget(m_banner);

    m_preview = new ChatAttachmentPreview(texts, m_setup.dark, content);
    // This goes directly to uploadFile and not through the size check in offerFile, because the
    // limit was already handed to ChatAttachment when the file was offered.
    connect(m_preview, &ChatAttachmentPreview::sendRequested, this, [this](const ChatAttachment &attachment) {
        uploadFile(attachment.name, attachment.bytes);
    });
    connect(m_preview, &ChatAttachmentPreview::finished, this, [this] { m_field->setFocus(); });
    // The keyboard stays on the preview while it is shown: Enter there sends the file, not the typed text.
    for (QWidget *part : {static_cast<QWidget *>(m_preview), static_cast<QWidget *>(m_preview->sendButton()),
                          static_cast<QWidget *>(m_preview->cancelButton())})
        m_context.focus().setGlobalFocous(part, part->objectName(), false);
    auto *previewRow = new QHBoxLayout;
    previewRow->setContentsMargins(8, 4, 8, 0);
    previewRow->addWidget(m_preview);
    layout->addLayout(previewRow);

    m_suggestions = new QListWidget(content);
    m_suggestions->setObjectName(QStringLiteral("chatSuggestions"));
    m_suggestions->setFixedHeight(135);
    m_suggestions->hide();
    // Rows and m_suggested are filled together by refreshSuggestions, so a row's number is also
    // its position in m_suggested.
    connect(m_suggestions, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const int at = m_suggestions->row(item);
        if (at >= 0 && at < m_suggested.size()) sendSuggestion(m_suggested.at(at));
    });
    connect(m_suggestions, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int at = m_suggestions->row(item);
        if (at >= 0 && at < m_suggested.size()) sendSuggestion(m_suggested.at(at));
    });
    layout->addWidget(m_suggestions);

    m_colleagueWarning = new DangerLine(QString(), m_setup.dark, content);
    m_colleagueWarning->setObjectName(QStringLiteral("chatColleagueWarning"));
    m_colleagueWarning->setTextFormat(Qt::PlainText);
    m_colleagueWarning->setContentsMargins(12, 4, 12, 4);
    layout->addWidget(m_colleagueWarning);

    auto *inputRow = new QWidget(content);
    inputRow->setObjectName(QStringLiteral("chatInputRow"));
    auto *row = new QHBoxLayout(inputRow);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(4);
    m_emojiButton =
        iconButton(QStringLiteral("sentiment_satisfied_alt"), texts.chatEmoji(), theme.mutedText(), inputRow);
    m_emojiButton->setObjectName(QStringLiteral("chatEmojiButton"));
    m_emojiButton->setCheckable(true);
    connect(m_emojiButton, &QToolButton::clicked, this, [this] {
        // While recording, the button only serves as a recording mark and opens nothing. Otherwise
        // the panel's own visibility decides between opening and closing, not the button's checked
        // state.
        if (!m_recording) openEmojiPanel(!(m_emoji && m_emoji->isVisible()));
    });
    m_emojiBusy = new ActivityIndicator(22, inputRow);
    m_emojiBusy->hide();
    row->addWidget(m_emojiButton, 0, Qt::AlignBottom);
    row->addWidget(m_emojiBusy, 0, Qt::AlignBottom);

    // The field and the state label share one place. Uploading or recording only switches the
    // page, so text already typed is still in the field afterwards.
    m_fieldPages = new QStackedWidget(inputRow);
    m_field = new ChatInputField(m_fieldPages);
    checkSpelling(m_field, m_context);
    m_field->setPlaceholderText(texts.chatInputPlaceholder());
    m_field->setAccessibleName(texts.chatMessageField());
    m_field->setAccessibleDescription(texts.chatInputPlaceholder());
    m_context.focus().setGlobalFocous(m_field, QStringLiteral("userInputMessage"));
    m_fieldState = new QLabel(m_fieldPages);
    m_fieldState->setObjectName(QStringLiteral("chatFieldState"));
    m_fieldState->setAlignment(Qt::AlignCenter);
    m_fieldState->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(theme.mutedText())));
    m_fieldPages->addWidget(m_field);
    m_fieldPages->addWidget(m_fieldState);
    m_fieldPages->setMaximumHeight(120);
    row->addWidget(m_fieldPages, 1);
    connect(m_field, &QPlainTextEdit::textChanged, this, &ChatScreen::onFieldChanged);
    connect(m_field, &ChatInputField::sendRequested, this, &ChatScreen::sendField);
    connect(m_field, &ChatInputField::editLastRequested, this, &ChatScreen::editLastOwnMessage);
    connect(m_field, &ChatInputField::escapePressed, this, &ChatScreen::escape);
    connect(m_field, &ChatInputField::picturePasted, this, &ChatScreen::offerPicture);
    connect(m_field, &ChatInputField::filesPasted, this, &ChatScreen::offerFiles);
    connect(m_field, &ChatInputField::navigateSuggestions, this, [this](int step) {
        if (!m_suggestions->isVisible() || m_suggestions->count() == 0) return;
        // The highlight stops at both ends instead of wrapping round: with 5 entries and row 4
        // highlighted, a step of 1 stays at 4.
        const int next = std::clamp(m_suggestions->currentRow() + step, 0, m_suggestions->count() - 1);
        m_suggestions->setCurrentRow(next);
    });

    m_sendButton = iconButton(QStringLiteral("send"), texts.chatSend(), theme.primary(), inputRow);
    m_sendButton->setObjectName(QStringLiteral("chatSend"));
    if (texts.isRightToLeft())
        m_sendButton->setIcon(materialIcon(QStringLiteral("send"), theme.primary(), 24)
                                  .pixmap(24)
                                  .transformed(QTransform().scale(-1, 1)));
    connect(m_sendButton, &QToolButton::clicked, this, &ChatScreen::sendField);
    m_micButton = iconButton(QStringLiteral("mic"), texts.chatRecordVoice(), theme.mutedText(), inputRow);
    m_micButton->setObjectName(QStringLiteral("chatMic"));
    // m_recording gives this button and the attach button two meanings each. Without a recording
    // they start one and choose a file, and during a recording they finish and send it or throw it
    // away.
    connect(m_micButton, &QToolButton::clicked, this, [this] {
        if (m_recording)
            stopRecording(true);
        else
            startRecording();
    });
    m_attachButton =
        iconButton(QStringLiteral("attach_file"), texts.chatAttach(), theme.mutedText(), inputRow);
    m_attachButton->setObjectName(QStringLiteral("chatAttach"));
    connect(m_attachButton, &QToolButton::clicked, this, [this] {
        if (m_recording)
            stopRecording(false);
        else
            attach();
    });
    row->addWidget(m_sendButton, 0, Qt::AlignBottom);
    row->addWidget(m_micButton, 0, Qt::AlignBottom);
    row->addWidget(m_attachButton, 0, Qt::AlignBottom);
    // The field starts empty, so there is nothing to send yet. From the first state on,
    // drawInputState decides which buttons show.
    m_sendButton->hide();
    layout->addWidget(inputRow);

    m_emoji = new EmojiPanel(m_setup.dark, texts, content);
    m_emoji->hide();
    // Done before recentsChanged is connected, so that putting the stored recents into the panel
    // cannot save them straight back.
    m_emoji->setRecents(m_bloc->emojiRecents());
    connect(m_emoji, &EmojiPanel::recentsChanged, this,
            [this](const QStringList &recents) { m_bloc->saveEmojiRecents(recents); });
    connect(m_emoji, &EmojiPanel::picked, this,
            [this](const QString &emoji) { m_field->insertPlainText(emoji); });
    // textCursor returns a copy, but an edit made through the copy still changes the field's
    // document.
    connect(m_emoji, &EmojiPanel::backspacePressed, this,
            [this] { m_field->textCursor().deletePreviousChar(); });
    layout->addWidget(m_emoji);
}

QWidget *ChatScreen::emojiPanel() const {
    return m_emoji;
}

// The list may be on its placeholder page while the loading look covers it, so the loading page is
// ruled out first.
bool ChatScreen::showsPlaceholder() const {
    return m_pages->currentWidget() != m_loading && m_listPages->currentWidget() == m_placeholder;
}

bool ChatScreen::showsLoading() const {
    return m_pages->currentWidget() == m_loading;
}

// Gives the widest bubble in pixels. Below 1200 the window's width less 151 is used, so 1000 gives
// 849. From 1200 on it is 0.6 of what remains after 560, so 1600 gives 624. A result above 900 is
// cut to 0.6 of itself: a window of 1100 gives 949, then 569. The result is at least 160.
int ChatScreen::maxBubble() const {
    const int windowWidth = window() ? window()->width() : width();
    double widest = windowWidth < kWideThreshold ? windowWidth - 151 : (windowWidth - 560) * 0.6;
    if (widest > 900) widest *= 0.6;
    return std::max(160, int(widest));
}

// Makes the whole look anew and hands it to the view. It has to run again whenever something it
// copies changes: drawMessages calls it when the operators differ, and resizeEvent when the bubble
// width does. Before the first state there are no operator pictures in it.
void ChatScreen::updateLook() {
    ChatLook look;
    // The look holds pointers to the texts, the picture cache and the playback, so these must stay
    // alive as long as the view uses it.
    look.texts = &m_context.texts();
    look.dark = m_setup.dark;
    look.maxBubble = maxBubble();
    look.wideWindow = (window() ? window()->width() : width()) >= 948;
    look.ownAu = m_setup.op.au;
    look.ownPicture = m_setup.op.picture;
    if (m_shown) {
        for (const Di &member : m_shown->wiOperators) {
            if (member.op) look.operatorPictures.insert(member.opAu, member.op->picture);
        }
    }
    for (const HelpQustion &article : m_setup.helpQuestions)
        look.articleTitles.insert(article.code, article.title);
    look.serviceBase = m_context.app().config().serviceBaseAddress;
    look.fileHost = m_context.app().config().fileHost;
    look.pictures = &m_context.pictures();
    look.playback = m_playback;
    m_view->setLook(std::move(look));
}

void ChatScreen::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Comparing the bubble width also covers wideWindow. Around its threshold of 948 each pixel of
    // window width changes the bubble width, from 796 at 947 to 797 at 948.
    if (m_view->delegate()->look().maxBubble != maxBubble()) updateLook();
}

// --- states --------------------------------------------------------------------------------------------

void ChatScreen::sayRefusal(ChatRefusal refused) {
    // None has to leave first, because the choice below takes whatever is not Close for a refused
    // block.
    if (refused == ChatRefusal::None) return;
    const AppLocalizations &texts = m_context.texts();
    m_context.app().connectionNotice().say(refused == ChatRefusal::Close ? texts.chatCloseRefused()
                                                                         : texts.chatBlockRefused());
}

void ChatScreen::onState() {
    showState(m_bloc->state());
}

void ChatScreen::showLoading() {
    m_pages->setCurrentWidget(m_loading);
}

// Draws a state according to its type. An initial state, or one that belongs to another visitor,
// is answered by asking the bloc for a load, and the messages then arrive through onState like any
// later change.
void ChatScreen::showState(const ChatScreenState &state) {
    std::visit(Overloaded{
                   // The loading look first: a load that needs nothing from the service draws the chat at once.
                   [this](const ChatScreenInitial &) {
                       showLoading();
                       m_bloc->add(ChatScreenLoad{m_setup.visitor, m_setup.op, false});
                   },
                   [this](const ChatScreenClose &close) {
                       if (close.noCharge && m_setup.result)
                           m_setup.result(QStringLiteral("noCharge"), QStringLiteral("noCharge"));
                       if (close.closingMessageWaits)
                           m_context.app().connectionNotice().say(m_context.texts().endConvMessageWaits());
                       // Only a close or block the service took ends the chat.
                       if (close.ended && m_setup.result) m_setup.result(QString(), QString());
                       // The list stays as it is until the conversation's store speaks again.
                       m_headerBusy->show();
                       if (!m_setup.wide) return;
                       // Popping the panel may destroy this screen, which is still in the middle
                       // of handling its state here. The call therefore waits for the next turn of
                       // the event loop, and the guarded pointer is null if the screen has gone by
                       // then.
                       QPointer<ChatScreen> self(this);
                       QTimer::singleShot(0, this, [self] {
                           if (self && self->m_context.chatPanelPop) self->m_context.chatPanelPop();
                       });
                   },
                   [this](const ChatScreenShowMessages &shown) {
                       // A bloc handed in from outside can still hold another visitor's
                       // conversation. That state is not drawn; the loading look stays until this
                       // visitor's messages come.
                       if (shown.visitor.au != m_setup.visitor.au) {
                           showLoading();
                           m_bloc->add(ChatScreenLoad{m_setup.visitor, m_setup.op, false});
                           return;
                       }
                       drawMessages(shown);
                       sayRefusal(shown.refused);
                   },
               },
               state);
}

// Brings the whole content in line with one state. operatorsChanged is worked out first because it
// compares with the previous m_shown. m_shown is then replaced before anything is drawn, since
// updateLook, drawRows and drawRevealed read it and not the parameter.
void ChatScreen::drawMessages(const ChatScreenShowMessages &state) {
    const bool operatorsChanged = !m_shown || m_shown->wiOperators != state.wiOperators;
    // Another department is another list: drawn afresh, from its newest messages.
    if (m_shown && m_shown->team.code != state.team.code) {
        // Rows left from the other department would give drawRows a wrong oldest message to reach
        // back to, and would make the new list fade in as if it were a change to the old one.
        m_model->clear();
        m_rowLimit = kFirstRows;
    }
    m_shown = state;
    m_headerBusy->hide();
    m_pages->setCurrentIndex(1);
    if (operatorsChanged) updateLook();
    drawRows();
    drawRevealed();
    if (!state.isOperatorChat)
        m_teams->setTeams(state.teams, state.team.code, state.teamSeen);
    else
        m_teams->hide();

    m_typing->setVisible(state.visitor.isTyping);
    if (state.visitor.isTyping) {
        // Only the first ten lines are shown, so that a long text being typed does not push the
        // list away. Of 12 lines the last two are left out.
        const QStringList lines = neutralizeBidiControls(state.visitor.isTypingVal).split(u'\n');
        m_typingText->setText(lines.mid(0, 10).join(u'\n'));
    }
    // The text is set only when there is a failure; without one the strip is hidden. A file name
    // is isolated so that its own writing direction does not disturb the sentence around it.
    if (state.failedUpload) {
        m_uploadFailedText->setText(
            state.failedUpload->voice
                ? m_context.texts().chatVoiceNotSent()
                : m_context.texts().chatFileNotSent().arg(isolateFirstStrong(state.failedUpload->name)));
    }
    setBannerVisible(m_uploadFailed, state.failedUpload.has_value());
    drawBanner(state);
    drawInputState(state);
    if (state.busy && m_setup.wide) m_field->setFocus();
}

// The newest rows, reaching back at least to the oldest one already shown, so that reading further up is not
// undone by a new message. A reader who follows the newest messages has the list slide along with them
// instead: what went out of sight above is left out again, and a busy conversation keeps only its newest
// rows. Rows that come and go in a list already shown fade.
void ChatScreen::drawRows(bool followNewest) {
    const ChatScreenShowMessages &state = *m_shown;
    // All three must hold. Marked text counts as reading, because letting the list slide along
    // could drop the very row that holds the mark.
    const bool following = followNewest && m_view->atBottom() && !m_view->hasSelectedText();
    if (following) m_rowLimit = kFirstRows;
    // The input keeps references to the lists in m_shown, so it must not outlive this call, and
    // m_shown must not be replaced before the rows are made.
    ChatRowsInput input{state.messages,       state.team.code, state.visitor.au, state.wiOperators,
                        state.isOperatorChat, state.inFlight,  m_rowLimit,       QString()};
    input.limit = m_rowLimit;
    input.visitorName = m_nameButton->text();
    // Looks for the oldest message now shown, to serve as the anchor for buildChatRows. Labels are
    // passed over because they carry a message made for the label, not one of the conversation.
    // When following, the anchor stays empty and old rows may drop out.
    for (int row = 0; !following && row < m_model->rowCount() && input.from.isEmpty(); ++row) {
        if (m_model->row(row).kind != ChatRow::Kind::Label) input.from = m_model->row(row).message.id;
    }
    ChatRows rows = buildChatRows(input, m_context.texts());
    if (rows.placeholder) {
        m_listPages->setCurrentWidget(m_placeholder);
        // Emptying the model also makes the next real list count as a first drawing, so its rows
        // appear without fading.
        m_model->clear();
    } else {
        m_listPages->setCurrentWidget(m_view);
        m_model->update(std::move(rows.rows), m_model->rowCount() > 0);
    }
    // Set after a placeholder too: rows.older is false then, which takes back an earlier true.
    m_model->setHasOlder(rows.older);
}

// The id is kept until its row can be shown. If there is no state yet, or the message has not
// arrived, drawMessages tries again with each new state. A second call replaces an id that is
// still waiting.
void ChatScreen::revealMessage(const QString &messageId) {
    m_revealPending = messageId;
    if (m_shown) drawRevealed();
}

void ChatScreen::drawRevealed() {
    if (m_revealPending.isEmpty() || !m_shown) return;
    const QList<Message> &messages = m_shown->messages;
    // Searches from the newest end. Afterwards at is one more than the index of the match, or 0
    // when there is none.
    qsizetype at = messages.size();
    while (at > 0 && messages[at - 1].id != m_revealPending)
        --at;
    if (at == 0) return; // not read yet: the next drawing tries again
    // Every row from that message down to the newest is drawn, so that it can be scrolled to.
    const int fromNewest = static_cast<int>(messages.size() - at + 1);
    if (fromNewest + kOlderRows / 2 > m_rowLimit) {
        m_rowLimit = fromNewest + kOlderRows / 2;
        // With true, a list that stands at its bottom would set the limit just raised back to
        // kFirstRows.
        drawRows(false);
    }
    const int row = m_model->rowOf(m_revealPending);
    // The message is there but has no row, as when it belongs to another department. The request
    // stays pending, so changing to that department can still fulfil it.
    if (row < 0) return;
    // Cleared as soon as the row is found; otherwise each later state would pull the reader back
    // to this message.
    const QString key = std::exchange(m_revealPending, QString());
    m_view->delegate()->setHighlightedKey(key);
    m_view->scrollTo(m_model->index(row), QAbstractItemView::PositionAtCenter);
    // Rows are measured as they are laid out: once the list has its size, the message goes to the middle.
    QTimer::singleShot(0, m_view, [view = m_view, model = m_model, key] {
        // The row is looked up again by its key, since rows may have joined or left before the
        // timer runs.
        const int at = model->rowOf(key);
        if (at >= 0) view->scrollTo(model->index(at), QAbstractItemView::PositionAtCenter);
    });
    // Repaints even when no scrolling was needed, so that the highlight shows at once.
    m_view->viewport()->update();
}

// One banner serves edit, reply and the bot's answers. Edit and reply come before the bot's
// answers, and without any of them the banner is hidden. The answer buttons are thrown away on
// each call and made again only when answers are shown.
void ChatScreen::drawBanner(const ChatScreenShowMessages &state) {
    const AppLocalizations &texts = m_context.texts();
    QLayout *buttons = m_botButtons->layout();
    while (QLayoutItem *item = buttons->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const bool bot = state.botResponse && !state.botResponse->isEmpty();
    if (state.editMode || state.replyMode) {
        m_bannerTitle->setText(state.editMode ? texts.chatEditOn() : texts.chatReplyTo());
        m_bannerText->setText(isolateFirstStrongIn(
            layoutDirection(), messagePreviewTextMode(state.replyOn, texts).simplified()));
        setBannerVisible(m_banner, true);
    } else if (bot) {
        m_bannerTitle->setText(texts.chatProcessingResult());
        m_bannerText->clear();
        for (const ChatBotResponse &response : *state.botResponse) {
            // The share is rounded to a whole number and follows the percent sign, so 71.6 reads
            // %72.
            auto *button = new QPushButton(QStringLiteral("%") + QString::number(qRound(response.percent)) +
                                               QStringLiteral(" - ") + response.dialog.r,
                                           m_botButtons);
            // The click comes later, when the state passed in may have been replaced, so the
            // button keeps its own copy of the dialog.
            const MDialog dialog = response.dialog;
            connect(button, &QPushButton::clicked, this,
                    [this, dialog] { m_bloc->add(ChatScreenBotResponseClicked{dialog}); });
            buttons->addWidget(button);
        }
        setBannerVisible(m_banner, true);
    } else {
        setBannerVisible(m_banner, false);
    }
    // Must come before the edit text is applied below. When it gives a refused text back to the
    // field it sets m_editTextApplied, and that keeps the code below from overwriting it with the
    // message as stored.
    tellUnstoredChange(state);
    focusOnNewReply(state);
    // Entering edit mode puts the edited text into the field once; leaving it takes the text away.
    if (state.editMode && !m_editTextApplied && state.replyOn) {
        // Set before the text, because setPlainText runs onFieldChanged, which reaches the bloc
        // and may lead back here. Later states of the same edit find the flag set and leave the
        // typed text alone.
        m_editTextApplied = true;
        m_field->setPlainText(state.replyOn->data);
        m_field->moveCursor(QTextCursor::End);
        m_field->setFocus();
    } else if (!state.editMode && m_editTextApplied) {
        m_editTextApplied = false;
        m_field->clear();
    }
}

// Choosing to reply to a message means typing the answer next.
void ChatScreen::focusOnNewReply(const ChatScreenShowMessages &state) {
    if (!state.replyMode || !state.replyOn) {
        m_replyFocusedFor.reset();
        return;
    }
    // Each state repeats the reply while it lasts. Comparing ids moves the focus once per chosen
    // message, and the reset above lets the same message be chosen again later.
    if (m_replyFocusedFor == state.replyOn->id) return;
    m_replyFocusedFor = state.replyOn->id;
    focusReply();
}

void ChatScreen::focusReply() {
    m_field->setFocus(Qt::OtherFocusReason);
}

// What the operator wrote for an edit the service did not store comes back to the field, still editing.
void ChatScreen::tellUnstoredChange(const ChatScreenShowMessages &state) {
    // The serial tells one failure from the next. A failure that stays in the state is told once,
    // and a later one with the same text is still told.
    if (!state.unstored || state.unstored->serial == m_unstoredShown) return;
    m_unstoredShown = state.unstored->serial;
    const AppLocalizations &texts = m_context.texts();
    // A deletion has no text to give back, and once edit mode has been left the field may hold
    // something else. In both cases only the notice is given.
    if (!state.unstored->deletion && state.editMode) {
        m_editTextApplied = true;
        m_field->setPlainText(state.unstored->text);
        m_field->moveCursor(QTextCursor::End);
        // The refusal comes late: an operator who has gone on to type elsewhere stays there.
        if (!typingElsewhere(m_field)) m_field->setFocus();
    }
    m_context.app().connectionNotice().say(state.unstored->deletion ? texts.chatDeleteNotStored()
                                                                    : texts.chatEditNotStored());
}

// Works out the input row from the upload in the state, m_recording, the field's text and edit
// mode. It keeps nothing between calls, so it has to be called after a change to any of them. When
// uploading and recording meet, the label tells of the upload.
void ChatScreen::drawInputState(const ChatScreenShowMessages &state) {
    const AppLocalizations &texts = m_context.texts();
    if (state.uploading) {
        m_fieldState->setText(texts.chatUploading());
        m_fieldPages->setCurrentWidget(m_fieldState);
    } else if (m_recording) {
        m_fieldState->setText(texts.chatRecording());
        m_fieldPages->setCurrentWidget(m_fieldState);
    } else {
        m_fieldPages->setCurrentWidget(m_field);
    }
    m_emojiBusy->setVisible(state.uploading);
    m_preview->setSendable(!state.uploading);
    m_emojiButton->setVisible(!state.uploading);
    const Theme theme = Theme::forMode(m_setup.dark);
    m_emojiButton->setIcon(
        m_recording
            ? materialIcon(QStringLiteral("fiber_manual_record"), theme.danger(), 24)
            : materialIcon(QStringLiteral("sentiment_satisfied_alt"),
                           m_emoji && m_emoji->isVisible() ? theme.primary() : theme.mutedText(), 24));
    const bool hasText = !m_field->toPlainText().isEmpty();
    // Edit mode counts as sending even when the field has been emptied, so the send button stays
    // and the microphone does not take its place.
    const bool sending = hasText || state.editMode;
    m_sendButton->setVisible(sending && !m_recording);
    // During a recording the microphone and attach buttons show even with text in the field, since
    // they are then the only way to finish or discard it.
    m_micButton->setVisible(!sending || m_recording);
    m_attachButton->setVisible(!sending || m_recording);
    m_micButton->setIcon(materialIcon(m_recording ? QStringLiteral("check") : QStringLiteral("mic"),
                                      m_recording ? theme.primary() : theme.mutedText(), 24));
    m_micButton->setToolTip(m_recording ? texts.chatStopRecording() : texts.chatRecordVoice());
    m_attachButton->setIcon(
        materialIcon(m_recording ? QStringLiteral("close") : QStringLiteral("attach_file"),
                     m_recording ? theme.danger() : theme.mutedText(), 24));
    m_attachButton->setToolTip(m_recording ? texts.chatDiscardRecording() : texts.chatAttach());
}

// --- the field -----------------------------------------------------------------------------------------

void ChatScreen::onFieldChanged() {
    if (m_ignoreFieldChange) return;
    const QString text = m_field->toPlainText();
    // A lone line break counts as nothing typed. The flag keeps clear from running this method a
    // second time inside itself, and the outer run goes on with the emptied field.
    if (text == QStringLiteral("\n")) {
        m_ignoreFieldChange = true;
        m_field->clear();
        m_ignoreFieldChange = false;
    }
    // The text is read again instead of using the copy above, since the field may just have been
    // cleared.
    m_bloc->add(ChatScreenTyping{m_field->toPlainText()});
    refreshSuggestions();
    if (m_shown) drawInputState(*m_shown);
}

void ChatScreen::showHelpQuestions(const QList<HelpQustion> &questions) {
    if (questions == m_setup.helpQuestions) return;
    m_setup.helpQuestions = questions;
    // Suggestions show only for a text that starts with ".". For other texts the new articles are
    // used when suggestions are next asked for.
    if (m_field->toPlainText().startsWith(u'.')) refreshSuggestions();
}

QList<HelpQustion> ChatScreen::widgetArticles() const {
    QList<HelpQustion> articles;
    for (const HelpQustion &article : m_setup.helpQuestions) {
        // An article without a widget belongs to all of them; others are offered only in chats of
        // their own widget.
        if (article.widgetAu.isEmpty() || article.widgetAu == m_setup.visitor.widgetAu)
            articles.append(article);
    }
    return articles;
}

// Fills m_suggested and the visible list in one go, so that their positions agree. A text that
// does not start with "." leaves both empty and the list hidden.
void ChatScreen::refreshSuggestions() {
    const QString text = m_field->toPlainText();
    m_suggested.clear();
    m_suggestions->clear();
    if (!text.isEmpty() && text.startsWith(u'.')) {
        // Quick replies come with the state, so before the first one only articles can be
        // suggested.
        const QList<QuickReply> replies = m_shown ? m_shown->quickReplies : QList<QuickReply>();
        m_suggested = chatSuggestions(text, replies, widgetArticles(), m_context.texts());
    }
    for (const ChatSuggestion &suggestion : std::as_const(m_suggested)) {
        auto *item = new QListWidgetItem(
            suggestion.title + QStringLiteral("\n") + suggestion.subtitle.simplified(), m_suggestions);
        item->setIcon(materialIcon(suggestion.article ? QStringLiteral("article") : QStringLiteral("bolt"),
                                   Theme::forMode(m_setup.dark).primary(), 18));
        // An article gets no fill button: it is sent as a code, which would mean nothing as typed
        // text.
        if (!suggestion.article) m_suggestions->setItemWidget(item, fillButtonRow(suggestion));
    }
    m_suggestions->setVisible(!text.isEmpty() && text.startsWith(u'.'));
    // Clearing the list dropped the highlight. Putting it on the first entry lets the arrow keys
    // and sendField start from there after every change.
    if (m_suggestions->count() > 0) m_suggestions->setCurrentRow(0);
}

// Texts, quick replies and articles from the field all leave through here. The message gets its
// type, data, visitor, department and channel, while sender and time are not filled in.
void ChatScreen::sendText(const QString &type, const QString &data) {
    Message message;
    message.id = generateCode(5);
    message.type = type;
    // Copied before the field is cleared: data may refer to an entry of m_suggested, and clearing
    // the field empties that list through onFieldChanged.
    message.data = data;
    message.visitor = m_setup.visitor.au;
    message.department = m_shown ? m_shown->team.code : QString();
    message.channel = channelIdMaker(m_setup.visitor.widgetAu, m_setup.visitor.au);
    // Cleared first: a send the service refuses at once may already have put the text back.
    m_field->clear();
    m_field->setFocus();
    m_bloc->add(ChatScreenSendMessage{message});
    Q_EMIT messageSent(message);
}

void ChatScreen::sendSuggestion(const ChatSuggestion &suggestion) {
    sendText(suggestion.article ? QStringLiteral("article") : QStringLiteral("TEXT"), suggestion.value);
}

// Laid over the row's text, with the button at its far end where no text runs; a press beside the button
// falls through to the list, which sends the reply as before.
QWidget *ChatScreen::fillButtonRow(const ChatSuggestion &suggestion) {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    // Not in the primary colour: the highlighted row is drawn in it.
    auto *fill = iconToolButton(QStringLiteral("edit"), Theme::forMode(m_setup.dark).mutedText(),
                                m_context.texts().chatFillReply(), 18, row);
    fill->setObjectName(QStringLiteral("chatFillReply"));
    fill->setFixedSize(28, 28);
    // The button can be reached with Tab, but a click does not take the focus away from the field.
    fill->setFocusPolicy(Qt::TabFocus);
    // Queued: filling the field rebuilds the list, and with it this button.
    connect(fill, &QToolButton::clicked, this, [this, suggestion] { fillFromSuggestion(suggestion); },
            Qt::QueuedConnection);
    layout->addWidget(fill, 0, Qt::AlignVCenter);
    return row;
}

void ChatScreen::fillFromSuggestion(const ChatSuggestion &suggestion) {
    QString typed = m_field->toPlainText();
    // Without its dot a text such as ".a" no longer asks for suggestions, so setting the new text
    // also empties and hides the list through onFieldChanged.
    typed.remove(0, 1); // the "." that asked for the suggestions
    m_field->setPlainText(typed + u' ' + suggestion.value);
    m_field->moveCursor(QTextCursor::End);
    m_field->setFocus();
}

// Decides what the typed text means. Two dots choose an article and send nothing if none is found,
// one dot chooses a quick reply, and anything else goes out as typed. Text made only of white
// space is not sent and stays in the field.
void ChatScreen::sendField() {
    const QString text = m_field->toPlainText();
    if (text.trimmed().isEmpty()) return;
    if (text.startsWith(QStringLiteral(".."))) {
        const auto found = chatSuggestions(text, {}, widgetArticles(), m_context.texts());
        if (found.isEmpty()) return showNotice(m_context.texts().chatNoArticleFound());
        // The highlighted suggestion when the operator moved to one, else the first.
        const int at = std::clamp(m_suggestions->currentRow(), 0, int(found.size()) - 1);
        return sendText(QStringLiteral("article"), found.at(at).value);
    }
    if (text.startsWith(u'.') && m_shown) {
        const auto found = chatSuggestions(text, m_shown->quickReplies, {}, m_context.texts());
        // No match is not an error here, unlike with two dots. The text goes out as typed, so a
        // message may begin with a dot.
        if (!found.isEmpty()) {
            const int at = std::clamp(m_suggestions->currentRow(), 0, int(found.size()) - 1);
            return sendText(QStringLiteral("TEXT"), found.at(at).value);
        }
    }
    sendText(QStringLiteral("TEXT"), text);
}

void ChatScreen::showNotice(const QString &text) {
    m_notice->setText(text);
    setBannerVisible(m_notice, true);
    Q_EMIT noticeShown(text);
    QPointer<QLabel> notice(m_notice);
    // Each notice starts its own timer. The text is compared so that the timer of an earlier
    // notice does not hide a different one shown since.
    QTimer::singleShot(kNoticeMs, this, [notice, text] {
        if (notice && notice->text() == text) setBannerVisible(notice, false);
    });
}

void ChatScreen::editLastOwnMessage() {
    if (!m_shown) return;
    // Walks back from the newest message to the first stored text by this operator in the shown
    // department or for all. Ids that start with "sending" are passed over, since the service has
    // no stored message to change for them.
    for (qsizetype at = m_shown->messages.size() - 1; at >= 0; --at) {
        const Message &message = m_shown->messages.at(at);
        if (message.from == m_setup.op.au && message.type == QStringLiteral("TEXT") &&
            !message.id.startsWith(QStringLiteral("sending")) &&
            (message.department == m_shown->team.code || message.department == QStringLiteral("all"))) {
            m_bloc->add(ChatScreenEditMessage{message});
            return;
        }
    }
}

// Keeps the panel, the button's checked state and the focus in step. setChecked does not emit
// clicked, so this does not lead back into the button's own handler.
void ChatScreen::openEmojiPanel(bool open) {
    m_emoji->setVisible(open);
    m_emojiButton->setChecked(open);
    if (open)
        m_emoji->setFocus();
    else
        m_field->setFocus();
    if (m_shown) drawInputState(*m_shown);
}

// --- files and voice -----------------------------------------------------------------------------------

std::optional<qint64> ChatScreen::uploadLimitMb() const {
    if (m_setup.visitor.id == QStringLiteral("operator")) return std::nullopt;
    for (const WidgetCredit &credit : m_setup.widgetCredits) {
        if (credit.widgetAu == m_setup.visitor.widgetAu && credit.remaning) return credit.remaning->upload;
    }
    return std::nullopt;
}

void ChatScreen::attach() {
    const QString title = m_context.texts().chatChooseFile();
    // A chooser set in the context replaces the built-in one. Either gives an empty path when
    // nothing was chosen.
    const QString path = m_context.desktop.chooseFile
                             ? m_context.desktop.chooseFile(this, title)
                             : FileChooser::openFileName(this, title, m_context.texts());
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    offerFile(QFileInfo(path).fileName(), file.readAll());
}

// A file picked with the attach button is uploaded at once when it is within the limit. Pasted and
// dropped files go through offerAttachments and wait in the preview instead.
void ChatScreen::offerFile(const QString &name, const QByteArray &bytes) {
    const AppLocalizations &texts = m_context.texts();
    // The limit is read with * once it is exceeded, so exceedsUploadLimit has to answer false when
    // there is no limit.
    if (const auto limit = uploadLimitMb(); exceedsUploadLimit(bytes.size(), limit)) {
        AlertDialog dialog(this, texts.chatErrorTitle(), uploadTooLargeText(texts, *limit), {texts.chatOk()});
        dialog.setObjectName(QStringLiteral("chatUploadLimit"));
        dialog.exec();
        return;
    }
    uploadFile(name, bytes);
}

void ChatScreen::uploadFile(const QString &name, const QByteArray &bytes) {
    m_bloc->add(ChatScreenSendFile{bytes, name, bytes.size()});
}

void ChatScreen::offerFiles(const QStringList &paths) {
    QList<ChatAttachment> attachments;
    for (const QString &path : paths)
        attachments.append(ChatAttachment::fromFile(path, uploadLimitMb()));
    offerAttachments(attachments);
}

void ChatScreen::offerPicture(const QImage &picture) {
    offerAttachments({ChatAttachment::fromPicture(picture, QDateTime::currentDateTime(), uploadLimitMb())});
}

void ChatScreen::offerAttachments(const QList<ChatAttachment> &attachments) {
    // Closing the panel puts the focus on the field, so it comes first. After offer it would take
    // the keyboard away from the preview.
    if (m_emoji->isVisible()) openEmojiPanel(false);
    m_preview->offer(attachments);
}

void ChatScreen::dragEnterEvent(QDragEnterEvent *event) {
    const QMimeData *data = event->mimeData();
    // Makes the same tests as dropEvent. Qt sends no drop for a drag that was not accepted here,
    // so a kind added to one of them must be added to the other.
    if (!ChatAttachment::filesIn(data).isEmpty() || ChatAttachment::isPictureOnly(data))
        event->acceptProposedAction();
}

void ChatScreen::dropEvent(QDropEvent *event) {
    const QMimeData *data = event->mimeData();
    // When a drop carries both files and picture data, the files are taken.
    if (const QStringList files = ChatAttachment::filesIn(data); !files.isEmpty())
        offerFiles(files);
    else if (ChatAttachment::isPictureOnly(data))
        offerPicture(qvariant_cast<QImage>(data->imageData()));
    else
        return;
    event->acceptProposedAction();
}

void ChatScreen::startRecording() {
    // The recorder is made at the first use and then kept, so its signals are connected once.
    // Connecting at every start would send each recording several times.
    if (!m_recorder) {
        m_recorder = m_context.desktop.makeRecorder
                         ? m_context.desktop.makeRecorder(this)
                         : new VoiceRecorder(m_context.app().config().dataDir, this);
        connect(m_recorder, &VoiceRecorder::finished, this,
                [this](const QByteArray &bytes) { m_bloc->add(ChatScreenSendVoice{bytes}); });
        connect(m_recorder, &VoiceRecorder::failed, this, [this](VoiceRecorder::Reason reason) {
            // The recording ended without stopRecording, so the flag must be lowered here before
            // the input row is drawn again.
            m_recording = false;
            const AppLocalizations &texts = m_context.texts();
            showNotice(reason == VoiceRecorder::Reason::NoMicrophone ? texts.chatNoMicrophone()
                       : reason == VoiceRecorder::Reason::NoEncoder  ? texts.chatNoEncoder()
                                                                     : texts.chatMicrophoneError());
            if (m_shown) drawInputState(*m_shown);
        });
    }
    if (!m_recorder->start()) return;
    // Set before openEmojiPanel, which draws the input row and needs to find the recording already
    // on.
    m_recording = true;
    openEmojiPanel(false);
    if (m_shown) drawInputState(*m_shown);
}

// Changes only the look and starts no recorder. If none has been made yet, stopRecording returns
// at once and the look stays until this is called with false.
void ChatScreen::showRecordingLook(bool recording) {
    m_recording = recording;
    if (m_shown) drawInputState(*m_shown);
}

void ChatScreen::stopRecording(bool send) {
    if (!m_recorder || !m_recording) return;
    // Lowered before the recorder is told, so that a state drawn while it stops does not show the
    // recording look again.
    m_recording = false;
    // stop leads to the finished signal, whose handler sends the recording; discard is for a
    // recording that is not to be sent.
    if (send)
        m_recorder->stop();
    else
        m_recorder->discard();
    if (m_shown) drawInputState(*m_shown);
}

// --- messages ------------------------------------------------------------------------------------------

std::optional<Message> ChatScreen::messageByKey(const QString &key) const {
    const int row = m_model->rowOf(key);
    if (row < 0) return std::nullopt;
    return m_model->row(row).message;
}

void ChatScreen::openMessageMenu(const QString &key, const QPoint &at) {
    const auto message = messageByKey(key);
    if (!message) return;
    const AppLocalizations &texts = m_context.texts();
    const Theme theme = Theme::forMode(m_setup.dark);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("chatMessageMenu"));
    // Copying the marked part is offered only on the message that holds the mark, since one
    // message at a time can have one.
    if (m_view->selectedKey() == key) {
        QAction *copyPart = menu.addAction(materialIcon(QStringLiteral("content_copy"), theme.text(), 18),
                                           texts.chatCopySelection());
        copyPart->setObjectName(QStringLiteral("chatCopySelection"));
        copyPart->setShortcut(QKeySequence::Copy);
        connect(copyPart, &QAction::triggered, m_view, &ChatMessageView::copySelectedText);
        menu.addSeparator();
    }
    const int row = m_model->rowOf(key);
    // True for any row on the operator side, where messageRow also puts the bot and other
    // operators.
    const bool own = row >= 0 && m_model->row(row).side == ChatRow::Side::Operator;
    if (own) {
        QAction *remove =
            menu.addAction(materialIcon(QStringLiteral("delete"), theme.danger(), 18), texts.chatDelete());
        connect(remove, &QAction::triggered, this, [this, message] {
            // A deletion is itself a message, of type "DELETE", with the id of the removed message
            // as its data. It is sent like any other, and buildChatRows gives it no row.
            Message deletion;
            deletion.type = QStringLiteral("DELETE");
            deletion.data = message->id;
            deletion.visitor = m_setup.visitor.au;
            deletion.department = m_shown ? m_shown->team.code : QString();
            deletion.channel = channelIdMaker(m_setup.visitor.widgetAu, m_setup.visitor.au);
            m_bloc->add(ChatScreenSendMessage{deletion});
        });
        QAction *edit =
            menu.addAction(materialIcon(QStringLiteral("edit"), theme.text(), 18), texts.chatEdit());
        const QString &type = message->type;
        // Editing puts the message's data into the field as text, which suits none of these types.
        // The entry stays visible but cannot be chosen.
        edit->setEnabled(type != QStringLiteral("FILE") && type != QStringLiteral("VOICE") &&
                         type != QStringLiteral("article"));
        connect(edit, &QAction::triggered, this,
                [this, message] { m_bloc->add(ChatScreenEditMessage{*message}); });
    }
    QAction *reply =
        menu.addAction(materialIcon(QStringLiteral("reply"), theme.text(), 18), texts.chatReply());
    connect(reply, &QAction::triggered, this,
            [this, message] { m_bloc->add(ChatScreenReplyMessage{*message}); });
    if (message->type == QStringLiteral("TEXT")) {
        QAction *copy =
            menu.addAction(materialIcon(QStringLiteral("content_copy"), theme.text(), 18), texts.chatCopy());
        connect(copy, &QAction::triggered, this,
                [this, message] { copyToClipboard(this, message->data, m_context.texts()); });
    }
    // exec runs an event loop of its own, so new states can change the rows while the menu is
    // open. That is why the handlers above hold a copy of the message and not its row.
    menu.exec(at);
}

void ChatScreen::openFile(const QString &key) {
    const auto message = messageByKey(key);
    if (!message) return;
    const auto file = FileMessage::read(message->data);
    if (!file) return;
    const Config &config = m_context.app().config();
    const QUrl picture = trustedMediaAddress(file->url, config.serviceBaseAddress, config.fileHost);
    // The viewer opens only for a picture whose address trustedMediaAddress accepts. Other files,
    // and pictures without such an address, are opened as a link through the downloader.
    if (file->isPicture() && picture.isValid()) {
        showOver(this,
                 new ImageViewScreen(m_context, picture,
                                     downloaderAddress(config.serviceBaseAddress, file->url), m_setup.dark));
        return;
    }
    openLink(this, downloaderAddress(config.serviceBaseAddress, file->url), m_context.texts());
}

// An article that is not known here (deleted since, or of a widget this operator no longer sees) opens
// nothing.
void ChatScreen::openArticle(const QString &key) {
    const auto message = messageByKey(key);
    if (!message) return;
    const QString widgetAu = m_setup.visitor.widgetAu;
    const QList<HelpQustion> articles = widgetArticles();
    const auto found = std::find_if(articles.cbegin(), articles.cend(), [&message](const HelpQustion &each) {
        return each.code == message->data;
    });
    if (found == articles.cend()) return;
    // If the visitor's widget is not among those in the setup, the article still opens, with a
    // widget that holds nothing but its identifier.
    MWidget widget;
    widget.au = widgetAu;
    for (const MWidget &each : m_setup.widgets) {
        if (each.au == widgetAu) widget = each;
    }
    showOver(this, new WidgetArticle(m_context, *found, widget, m_setup.dark));
}

// Escape steps back one thing at a time: a file waiting to be sent, the emoji panel, then reply or edit
// mode, then the chat itself.
void ChatScreen::escape() {
    if (m_preview->isOffering()) return m_preview->cancel();
    if (m_emoji && m_emoji->isVisible()) return openEmojiPanel(false);
    if (m_shown && (m_shown->replyMode || m_shown->editMode)) return m_bloc->add(ChatScreenCloseReply{});
    // From here on the same two steps as the back button in the header.
    m_bloc->add(ChatScreenCloseScreen{});
    if (m_setup.result) m_setup.result(QString(), QString());
}

void ChatScreen::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        // Accepted first, so that the key does not travel on to the parent, and because escape may
        // end the chat, after which the event is not touched again.
        event->accept();
        return escape();
    }
    QWidget::keyPressEvent(event);
}

// Closing this conversation and moving it act from within the menu. Closing on all teams and
// blocking only leave a mark in asked, and their questions are put after the inner block has
// destroyed the menu.
void ChatScreen::showMenu() {
    const AppLocalizations &texts = m_context.texts();
    const Theme theme = Theme::forMode(m_setup.dark);
    // The acts that ask first ask once the menu has gone, so that nothing of it outlives the question.
    enum class Asked { None, CloseAll, Block } asked = Asked::None;
    {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("chatConversationMenu"));
        // The chat ends when the service has taken the close or the block (the state holder says which).
        connect(menu.addAction(texts.chatCloseConversation()), &QAction::triggered, this,
                [this] { m_bloc->add(ChatScreenCloseConveresation{false}); });
        QAction *closeAll = menu.addAction(texts.chatCloseAllTeams());
        connect(menu.addAction(texts.chatMove()), &QAction::triggered, this, [this] {
            // Moving is left to whoever receives the result. It gets the shown department's code,
            // or an empty text before the first state.
            if (m_setup.result)
                m_setup.result(QStringLiteral("move"), m_shown ? m_shown->team.code : QString());
        });
        menu.addAction(texts.chatCancelBot())->setEnabled(false);
        QAction *blockAction =
            menu.addAction(materialIcon(QStringLiteral("block"), theme.danger(), 18), texts.chatBlock());
        // closeAll and blockAction have no handler of their own and are recognised by comparing
        // pointers. This has to happen inside the block, while the menu that owns them exists.
        // Leaving the menu without a choice gives null, which matches neither.
        const QAction *chosen = menu.exec(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height())));
        if (chosen == closeAll) asked = Asked::CloseAll;
        if (chosen == blockAction) asked = Asked::Block;
    }
    if (asked == Asked::CloseAll) closeOnAllTeams();
    if (asked == Asked::Block) block();
}

void ChatScreen::closeOnAllTeams() {
    const AppLocalizations &texts = m_context.texts();
    const QString question =
        texts.chatCloseAllTeamsAsk().arg(isolatedName(shownName()), QString::number(teamCount()));
    if (!askFirst(texts.chatCloseAllTeams(), question, texts.chatCloseAllTeamsYes())) return;
    // True closes the conversation on all teams; the menu's plain close sends the same event with
    // false.
    m_bloc->add(ChatScreenCloseConveresation{true});
}

void ChatScreen::block() {
    const AppLocalizations &texts = m_context.texts();
    if (!askFirst(texts.chatBlock(), texts.chatBlockAsk().arg(isolatedName(shownName())),
                  texts.chatBlockYes()))
        return;
    m_bloc->add(ChatScreenBlockConveresation{});
}

// False when the operator kept things as they were, or the chat went while the question was open.
bool ChatScreen::askFirst(const QString &title, const QString &question, const QString &act) {
    // The question runs its own event loop, and the screen can be destroyed before it is answered.
    // The guarded pointer is null then. After a false answer a caller must return without touching
    // the screen's members.
    const QPointer<ChatScreen> alive(this);
    const bool chosen = askBeforeActing(this, title, question, m_context.texts().askNo(), act);
    return chosen && alive;
}

// Prefers the visitor in the last drawn state to the one the screen was opened with. A missing or
// empty name is replaced by the ip.
QString ChatScreen::shownName() const {
    const Visitor &visitor = m_shown ? m_shown->visitor : m_setup.visitor;
    return visitor.name && !visitor.name->isEmpty() ? *visitor.name : visitor.ip;
}

// Closing on all teams closes it on every department of the widget, also those this operator does not see.
int ChatScreen::teamCount() const {
    for (const MWidget &widget : m_setup.widgets) {
        if (widget.au == m_setup.visitor.widgetAu) return int(widget.config.departements.size());
    }
    // Used when the setup does not list the visitor's widget: the teams in the state are counted,
    // or 0 before the first state.
    return m_shown ? int(m_shown->teams.size()) : 0;
}

} // namespace nuvaro
