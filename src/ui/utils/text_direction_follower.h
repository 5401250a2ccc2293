#pragma once

#include <QObject>

class QPlainTextEdit;

namespace nuvaro {

// Keeps a multi-line editor in the direction of what is written in it: Persian reads from the right
// edge and English from the left, whichever language the window speaks; an empty editor takes the
// window's language. The text's first letter decides, as it decides for the line when it is sent.
class TextDirectionFollower : public QObject {
    Q_OBJECT
public:
    // The follower lives as long as the editor.
    static void follow(QPlainTextEdit *editor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TextDirectionFollower(QPlainTextEdit *editor);
    void apply();

    QPlainTextEdit *m_editor;
};

} // namespace nuvaro
