/*
 * Provides the text field of the chat, which grows with its text and turns special keys and pastes
 * into signals. It sends and uploads nothing itself: keyPressEvent() and insertFromMimeData() pick
 * out what has a meaning of its own and leave the rest to plain text editing.
 */
#include "ui/home/chat_screen/chat_input_field.h"

#include "ui/home/chat_screen/chat_attachment.h"
#include "ui/utils/text_direction_follower.h"

#include <QImage>
#include <QKeyEvent>
#include <QMimeData>

namespace nuvaro {
namespace {

constexpr int kMinHeight = 55;
constexpr int kMaxHeight = 120;

} // namespace

ChatInputField::ChatInputField(QWidget *parent)
    : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("chatInput"));
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setLayoutDirection(Qt::RightToLeft);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextDirectionFollower::follow(this);
    connect(this, &QPlainTextEdit::textChanged, this, &ChatInputField::fitHeight);
    fitHeight();
}

QSize ChatInputField::sizeHint() const {
    // The height is the one fitHeight() fixed last, so a layout follows the text.
    return {240, height()};
}

QSize ChatInputField::minimumSizeHint() const {
    return {80, kMinHeight};
}

void ChatInputField::fitHeight() {
    // A plain text document reports its height in lines, not pixels. With a line spacing of 20 and
    // a margin of 4, one line wants 44 and gets 55, three get 84, and five want 124 and get 120.
    const int lines = std::max(1, int(document()->size().height()));
    const int wanted = lines * fontMetrics().lineSpacing() + 2 * int(document()->documentMargin()) + 16;
    setFixedHeight(std::clamp(wanted, kMinHeight, kMaxHeight));
}

void ChatInputField::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (event->modifiers().testFlag(Qt::ShiftModifier)) {
            insertPlainText(QStringLiteral("\n"));
        } else {
            Q_EMIT sendRequested();
        }
        event->accept();
        return;
    }
    // In a field with text Ctrl+Up keeps its ordinary meaning.
    if (key == Qt::Key_Up && event->modifiers().testFlag(Qt::ControlModifier) && toPlainText().isEmpty()) {
        Q_EMIT editLastRequested();
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        Q_EMIT escapePressed();
        event->accept();
        return;
    }
    // A text that begins with a dot is a search for suggestions, so the plain arrows step through
    // them (1 down, -1 up) instead of moving the cursor.
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && toPlainText().startsWith(u'.') &&
        !event->modifiers().testFlag(Qt::ControlModifier)) {
        Q_EMIT navigateSuggestions(key == Qt::Key_Down ? 1 : -1);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool ChatInputField::canInsertFromMimeData(const QMimeData *source) const {
    // Files and pictures must be accepted here, or the base class would refuse a paste that holds
    // no text.
    return source->hasImage() || !ChatAttachment::filesIn(source).isEmpty() ||
           QPlainTextEdit::canInsertFromMimeData(source);
}

// Files first: a file manager puts their paths beside them as text, and those are not what was meant.
void ChatInputField::insertFromMimeData(const QMimeData *source) {
    if (const QStringList files = ChatAttachment::filesIn(source); !files.isEmpty()) {
        Q_EMIT filesPasted(files);
        return;
    }
    if (ChatAttachment::isPictureOnly(source)) {
        Q_EMIT picturePasted(qvariant_cast<QImage>(source->imageData()));
        return;
    }
    // Inserted as plain text, so formatting from elsewhere is dropped.
    insertPlainText(source->text());
}

} // namespace nuvaro
