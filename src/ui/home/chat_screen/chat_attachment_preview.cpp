/*
 * Shows pasted or dropped attachments one at a time and lets the operator send or drop each.
 * m_waiting is the queue and its first entry is the one on the card; offer() appends, while send()
 * and cancel() both move on through next(), which shows the following entry or hides the card and
 * emits finished(). The upload itself is left to whoever receives sendRequested(). Send is enabled
 * only when the owner allows it through setSendable() and the shown attachment can go.
 */
#include "ui/home/chat_screen/chat_attachment_preview.h"

#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "core/number_format.h"
#include "ui/utils/banner_visibility.h"
#include "ui/utils/danger_line.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/theme.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kThumbnail = 56;

// The picture small, when the bytes are one the console can draw; a null picture otherwise.
QPixmap thumbnailOf(const ChatAttachment &attachment) {
    // The format is judged by the name's ending, so "photo.JPG" is looked up as "jpg". An
    // attachment without bytes, such as a file refused for its size before reading, gets no
    // picture.
    const QByteArray format = QFileInfo(attachment.name).suffix().toLower().toLatin1();
    if (attachment.bytes.isEmpty() || !QImageReader::supportedImageFormats().contains(format)) return {};
    // QBuffer needs an array it may change; the copy shares its data with the attachment until one
    // of them is written to.
    QByteArray bytes = attachment.bytes;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Read from the header where the format allows it. A photograph of 4000 by 3000 is then
    // decoded at 56 by 42; when the size is not known, the picture is decoded whole.
    const QSize whole = reader.size();
    // Decoded at the size it is shown: a large photograph is not held whole to draw 56 pixels of it.
    if (whole.isValid()) reader.setScaledSize(whole.scaled(kThumbnail, kThumbnail, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QLabel *namedLabel(const QString &name, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

ChatAttachmentPreview::ChatAttachmentPreview(const AppLocalizations &texts, bool dark, QWidget *parent)
    : QFrame(parent)
    , m_texts(texts)
    , m_dark(dark) {
    const Theme theme = Theme::forMode(dark);
    setObjectName(QStringLiteral("chatAttachmentPreview"));
    setProperty("role", QStringLiteral("card"));
    setAccessibleName(texts.chatAttachPreview());
    // The card itself must be able to hold the keyboard, because takeKeyboard() and setSendable()
    // give it focus when Send is disabled.
    setFocusPolicy(Qt::StrongFocus);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(12, 8, 12, 8);
    outer->setSpacing(12);

    m_thumbnail = namedLabel(QStringLiteral("chatAttachmentThumbnail"), this);
    m_thumbnail->setFixedSize(kThumbnail, kThumbnail);
    m_thumbnail->setAlignment(Qt::AlignCenter);
    m_fileIcon = new MaterialIcon(QStringLiteral("insert_drive_file"), 40, this);
    m_fileIcon->setColor(theme.primary());
    // Same size as the thumbnail, so that swapping one for the other does not move the text beside
    // it.
    m_fileIcon->setFixedSize(kThumbnail, kThumbnail);
    m_fileIcon->setAlignment(Qt::AlignCenter);
    outer->addWidget(m_thumbnail);
    outer->addWidget(m_fileIcon);

    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    m_name = namedLabel(QStringLiteral("chatAttachmentName"), this);
    m_name->setTextFormat(Qt::PlainText);
    // The layout gives the name what is left beside the buttons; a long one is shortened in its middle.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_name->setMinimumWidth(60);
    // The name is shortened again on every resize of its label, through eventFilter().
    m_name->installEventFilter(this);
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    column->addWidget(m_name);
    auto *details = new QHBoxLayout;
    details->setSpacing(12);
    m_size = namedLabel(QStringLiteral("chatAttachmentSize"), this);
    m_size->setProperty("role", QStringLiteral("muted"));
    m_queue = namedLabel(QStringLiteral("chatAttachmentQueue"), this);
    m_queue->setProperty("role", QStringLiteral("muted"));
    details->addWidget(m_size);
    details->addWidget(m_queue);
    details->addStretch(1);
    column->addLayout(details);
    m_problem = dangerLine(QString(), dark, this);
    m_problem->setObjectName(QStringLiteral("chatAttachmentProblem"));
    column->addWidget(m_problem);
    outer->addLayout(column, 1);

    m_cancel = new QPushButton(texts.chatAttachCancel(), this);
    m_cancel->setObjectName(QStringLiteral("chatAttachmentCancel"));
    m_cancel->setProperty("role", QStringLiteral("text"));
    m_send = new QPushButton(texts.chatSend(), this);
    m_send->setObjectName(QStringLiteral("chatAttachmentSend"));
    m_send->setProperty("role", QStringLiteral("filled"));
    m_send->setMinimumWidth(88);
    connect(m_cancel, &QPushButton::clicked, this, &ChatAttachmentPreview::cancel);
    connect(m_send, &QPushButton::clicked, this, &ChatAttachmentPreview::send);
    outer->addWidget(m_cancel, 0, Qt::AlignVCenter);
    outer->addWidget(m_send, 0, Qt::AlignVCenter);
    // Cancel was created first, so without this Tab would reach it before Send.
    setTabOrder(m_send, m_cancel);
    hide();
}

// The pointer leads into m_waiting and is good only until the queue changes.
const ChatAttachment *ChatAttachmentPreview::shown() const {
    return m_waiting.isEmpty() ? nullptr : &m_waiting.first();
}

QString ChatAttachmentPreview::shownSize() const {
    return m_size->text();
}

void ChatAttachmentPreview::offer(const QList<ChatAttachment> &attachments) {
    if (attachments.isEmpty()) return;
    // Asked before appending: when a card is already up it stays as it is and only the count of
    // those behind it changes.
    const bool wasOffering = isOffering();
    m_waiting.append(attachments);
    if (wasOffering)
        showQueue();
    else
        showFirst();
    setBannerVisible(this, true);
    takeKeyboard();
}

void ChatAttachmentPreview::showQueue() {
    m_queue->setText(queued() > 0 ? m_texts.chatAttachQueued().arg(queued()) : QString());
    m_queue->setVisible(queued() > 0);
}

// On Send when it can go, else on the card itself: Enter and Escape then act on what is shown, and an Enter
// meant for Send does not throw away a file that cannot go.
void ChatAttachmentPreview::takeKeyboard() {
    if (!isOffering()) return;
    (m_send->isEnabled() ? static_cast<QWidget *>(m_send) : this)->setFocus(Qt::OtherFocusReason);
}

// Works out again whether Send is enabled; showFirst() calls it with the remembered value whenever
// another attachment comes up.
void ChatAttachmentPreview::setSendable(bool sendable) {
    m_sendable = sendable;
    const ChatAttachment *attachment = shown();
    // Read before the button is disabled, because a disabled widget loses the keyboard. The card
    // then takes it, so Enter and Escape still arrive here.
    const bool hadFocus = m_send->hasFocus();
    m_send->setEnabled(m_sendable && attachment && attachment->canSend());
    if (hadFocus && !m_send->isEnabled()) setFocus(Qt::OtherFocusReason);
}

// Fills the whole card from the head of the queue, which must not be empty.
void ChatAttachmentPreview::showFirst() {
    const ChatAttachment &attachment = m_waiting.first();
    m_fullName = attachment.name;
    fitName();
    m_name->setToolTip(neutralizeBidiControls(attachment.name));
    // The size of an unreadable file says nothing useful, so it is left blank.
    m_size->setText(attachment.problem == ChatAttachment::Problem::Unreadable
                        ? QString()
                        : isolateLtr(getFileSizeString(attachment.size).toUpper()));
    const QPixmap small = thumbnailOf(attachment);
    m_thumbnail->setPixmap(small);
    m_thumbnail->setVisible(!small.isNull());
    m_fileIcon->setVisible(small.isNull());
    m_problem->setText(problemText(attachment));
    m_problem->setVisible(!attachment.canSend());
    showQueue();
    setSendable(m_sendable);
}

void ChatAttachmentPreview::fitName() {
    // m_fullName stays as it came for shownName(); only the shown and spoken forms are
    // neutralised. Isolation is added after shortening, so its marks are neither measured nor cut.
    const QString name = neutralizeBidiControls(m_fullName);
    const QString fitted = m_name->fontMetrics().elidedText(name, Qt::ElideMiddle, std::max(0, m_name->width()));
    m_name->setText(isolateFirstStrongIn(layoutDirection(), fitted));
    m_name->setAccessibleName(name);
}

QString ChatAttachmentPreview::problemText(const ChatAttachment &attachment) const {
    switch (attachment.problem) {
    case ChatAttachment::Problem::TooLarge:
        // TooLarge is set only when there was a limit, so the 0 is a mere fallback.
        return uploadTooLargeText(m_texts, attachment.limitMb.value_or(0));
    case ChatAttachment::Problem::Unreadable:
        return m_texts.chatAttachUnreadable();
    case ChatAttachment::Problem::None:
        break;
    }
    return {};
}

void ChatAttachmentPreview::send() {
    const ChatAttachment *attachment = shown();
    if (!attachment || !m_send->isEnabled()) return;
    // Copied first, because next() removes the entry the pointer leads to. The signal goes out
    // last, when the card already shows the following attachment; after the last one finished()
    // therefore comes before sendRequested().
    const ChatAttachment going = *attachment;
    next();
    Q_EMIT sendRequested(going);
}

void ChatAttachmentPreview::cancel() {
    if (isOffering()) next();
}

// Needs a queue that is not empty; send() and cancel() both check that first.
void ChatAttachmentPreview::next() {
    m_waiting.removeFirst();
    if (m_waiting.isEmpty()) {
        m_fullName.clear();
        setBannerVisible(this, false);
        Q_EMIT finished();
        return;
    }
    showFirst();
    takeKeyboard();
}

void ChatAttachmentPreview::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        // Enter follows the focus on Cancel and means Send anywhere else. It is accepted even when
        // send() declines, so it does not travel on to the parent.
        if (m_cancel->hasFocus())
            cancel();
        else
            send();
        return;
    }
    if (key == Qt::Key_Escape) {
        event->accept();
        cancel();
        return;
    }
    QFrame::keyPressEvent(event);
}

// Asks for the keyboard again once the card is really visible; with nothing waiting takeKeyboard()
// does nothing.
void ChatAttachmentPreview::showEvent(QShowEvent *event) {
    QFrame::showEvent(event);
    takeKeyboard();
}

bool ChatAttachmentPreview::eventFilter(QObject *watched, QEvent *event) {
    // Only watches: the event is passed on, so the label still handles its own resize.
    if (watched == m_name && event->type() == QEvent::Resize) fitName();
    return QFrame::eventFilter(watched, event);
}

} // namespace nuvaro
