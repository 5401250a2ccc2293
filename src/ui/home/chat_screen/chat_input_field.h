#pragma once

#include <QPlainTextEdit>

class QImage;

namespace nuvaro {

// The chat's text field: Enter sends and Shift+Enter breaks the line, Ctrl+Up in an empty field asks to
// edit the operator's last message, Escape leaves reply or edit mode, and a picture or files pasted or
// dropped into it are handed on to be looked at before they are sent; text stays text.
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
    void picturePasted(const QImage &picture);
    void filesPasted(const QStringList &paths);
    void navigateSuggestions(int step);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void fitHeight();
};

} // namespace nuvaro
