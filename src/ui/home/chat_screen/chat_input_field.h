#pragma once

#include <QPlainTextEdit>

namespace nuvaro {

// The chat's text field: Enter sends and Shift+Enter breaks the line, Ctrl+Up in an empty field asks to
// edit the operator's last message, Escape leaves reply or edit mode, and a pasted picture is sent as a file.
class ChatInputField : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ChatInputField(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void sendRequested();
    void editLastRequested();
    void escapePressed();
    void filePasted(const QString &name, const QByteArray &bytes);
    void navigateSuggestions(int step);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void fitHeight();
};

} // namespace nuvaro
