#include "ui/utils/text_direction_follower.h"

#include "core/bidi_text.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

namespace nuvaro {

void TextDirectionFollower::follow(QPlainTextEdit *editor) {
    if (editor->findChild<TextDirectionFollower *>(QString(), Qt::FindDirectChildrenOnly)) return;
    new TextDirectionFollower(editor);
}

TextDirectionFollower::TextDirectionFollower(QPlainTextEdit *editor)
    : QObject(editor)
    , m_editor(editor) {
    connect(editor, &QPlainTextEdit::textChanged, this, &TextDirectionFollower::apply);
    editor->installEventFilter(this);
    apply();
}

bool TextDirectionFollower::eventFilter(QObject *watched, QEvent *event) {
    // The editor resets its document's direction to its own when its direction changes: that change
    // runs after this filter, so the text's direction is put back once it has.
    if (watched == m_editor && event->type() == QEvent::LayoutDirectionChange)
        QMetaObject::invokeMethod(this, &TextDirectionFollower::apply, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void TextDirectionFollower::apply() {
    QTextDocument *document = m_editor->document();
    const Qt::LayoutDirection direction =
        firstStrongDirection(document->toPlainText()).value_or(QGuiApplication::layoutDirection());
    // Absolute: the editor would otherwise mirror the alignment once more by its own direction.
    const Qt::Alignment alignment =
        (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    QTextOption option = document->defaultTextOption();
    if (option.textDirection() == direction && option.alignment() == alignment) return;
    option.setTextDirection(direction);
    option.setAlignment(alignment);
    document->setDefaultTextOption(option);
}

} // namespace nuvaro
