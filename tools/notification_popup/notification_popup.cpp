/*
 * Draws one notification card and reports what the user does with it. show() fills the card and
 * may be called again for a replacement, while clicks and typed answers leave as the signals
 * invoked() and replied(), both carrying the id. The card never closes itself; that is left to
 * whoever receives the signals.
 */
#include "notification_popup.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {

const QString kDefaultAction = QStringLiteral("default");
const QString kReplyAction = QStringLiteral("inline-reply");

// Actions come as pairs of key and label; the label of the answer action names the send button.
QString labelOf(const QStringList &actions, const QString &key) {
    // The i + 1 test keeps a last key without a label from reading past the end: with three
    // entries only i = 0 is tried.
    for (qsizetype i = 0; i + 1 < actions.size(); i += 2)
        if (actions.at(i) == key) return actions.at(i + 1);
    return {};
}

// Steps over the labels, so a label that happens to read "default" is not taken for the key.
bool offers(const QStringList &actions, const QString &key) {
    for (qsizetype i = 0; i < actions.size(); i += 2)
        if (actions.at(i) == key) return true;
    return false;
}

} // namespace

NotificationPopup::NotificationPopup(uint id, QWidget *parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_id(id)
    , m_icon(new QLabel(this))
    , m_summary(new QLabel(this))
    , m_body(new QLabel(this))
    , m_reply(new QLineEdit(this))
    , m_send(new QPushButton(this)) {
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(360);
    setAutoFillBackground(true);
    m_summary->setStyleSheet(QStringLiteral("font-weight: bold"));
    // Left to itself QLabel guesses whether a text is rich; summary and body come from other
    // programs and must appear as written.
    m_summary->setTextFormat(Qt::PlainText);
    m_body->setTextFormat(Qt::PlainText);
    m_body->setWordWrap(true);

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_summary);
    texts->addWidget(m_body);
    auto *top = new QHBoxLayout;
    top->addWidget(m_icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto *answer = new QHBoxLayout;
    answer->addWidget(m_reply, 1);
    answer->addWidget(m_send);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(answer);

    // Without a window manager nothing gives a clicked window the keyboard; the card takes it itself.
    m_reply->installEventFilter(this);
    connect(m_reply, &QLineEdit::returnPressed, this, &NotificationPopup::sendReply);
    connect(m_send, &QPushButton::clicked, this, &NotificationPopup::sendReply);
}

void NotificationPopup::show(const QIcon &icon, const QString &summary, const QString &body,
                             const QStringList &actions, const QString &replyPlaceholder) {
    m_icon->setPixmap(icon.pixmap(48, 48));
    m_summary->setText(summary);
    // The body may carry the markup subset of the protocol; this card shows it as the words it stands for.
    m_body->setText(QTextDocumentFragment::fromHtml(body).toPlainText());
    m_hasDefault = offers(actions, kDefaultAction);
    const bool answerable = offers(actions, kReplyAction);
    m_reply->setVisible(answerable);
    m_send->setVisible(answerable);
    m_send->setText(labelOf(actions, kReplyAction));
    m_reply->setPlaceholderText(replyPlaceholder);
    // Hiding or showing the answer row changes the height, which the service reads right after
    // this to stack the cards.
    adjustSize();
    QFrame::show();
}

void NotificationPopup::mouseReleaseEvent(QMouseEvent *event) {
    QFrame::mouseReleaseEvent(event);
    if (m_hasDefault && event->button() == Qt::LeftButton) Q_EMIT invoked(m_id, kDefaultAction);
}

bool NotificationPopup::eventFilter(QObject *watched, QEvent *event) {
    // The click is only observed: the base class returns false, so the field still receives it and
    // places its cursor.
    if (watched == m_reply && event->type() == QEvent::MouseButtonPress) activateWindow();
    return QFrame::eventFilter(watched, event);
}

// Trimming serves the emptiness test alone. Spaces by themselves send nothing, but " ok " goes out
// with its spaces.
void NotificationPopup::sendReply() {
    const QString text = m_reply->text();
    if (text.trimmed().isEmpty()) return;
    Q_EMIT replied(m_id, text);
}
