#pragma once

#include "ui/home/chat_screen/chat_attachment.h"

#include <QFrame>
#include <QList>

class QLabel;
class QPushButton;

namespace nuvaro {

class AppLocalizations;
class MaterialIcon;

// What a paste or a drop brought, shown above the field before anything is uploaded: the picture small
// (or a file's icon), its name and size, why it cannot go when it cannot, and Send / Cancel. Several files
// wait their turn: each is shown, then sent or cancelled, one after another. Enter sends, Escape cancels.
class ChatAttachmentPreview : public QFrame {
    Q_OBJECT
public:
    ChatAttachmentPreview(const AppLocalizations &texts, bool dark, QWidget *parent = nullptr);

    // Puts these behind those already waiting; the first one waiting is shown and takes the keyboard.
    void offer(const QList<ChatAttachment> &attachments);
    bool isOffering() const { return !m_waiting.isEmpty(); }
    // The one shown; none when nothing waits.
    const ChatAttachment *shown() const;
    // How many wait behind the one shown.
    int queued() const { return std::max(0, int(m_waiting.size()) - 1); }
    // Off while another upload runs (files go one at a time) or the chat is not drawn yet.
    void setSendable(bool sendable);

    void send();
    void cancel();

    QPushButton *sendButton() const { return m_send; }
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *problemLine() const { return m_problem; }
    QString shownName() const { return m_fullName; }
    QString shownSize() const;

Q_SIGNALS:
    void sendRequested(const nuvaro::ChatAttachment &attachment);
    // Nothing waits any more: the keyboard goes back to where the operator was typing.
    void finished();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFirst();
    void showQueue();
    void takeKeyboard();
    void fitName();
    void next();
    QString problemText(const ChatAttachment &attachment) const;

    const AppLocalizations &m_texts;
    bool m_dark = false;
    bool m_sendable = false;
    QList<ChatAttachment> m_waiting;
    QString m_fullName;
    QLabel *m_thumbnail;
    MaterialIcon *m_fileIcon;
    QLabel *m_name;
    QLabel *m_size;
    QLabel *m_queue;
    QLabel *m_problem;
    QPushButton *m_send;
    QPushButton *m_cancel;
};

} // namespace nuvaro
