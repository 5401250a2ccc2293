#pragma once

#include "ui/utils/alert_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace nuvaro::test {

// Answers the alerts a screen opens with exec(): a timer keeps running inside their nested event loop,
// notes each alert's texts and presses the chosen button.
class DialogAnswerer : public QObject {
public:
    static constexpr int kLastButton = -1; // the one that dismisses
    static constexpr int kEscape = -2;     // no button: the Escape key, as an operator backing out

    explicit DialogAnswerer(int button = 0)
        : m_button(button) {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(20);
    }

    void setButton(int button) { m_button = button; }
    QStringList texts; // "title|message" of every alert answered

private:
    void answer() {
        auto *dialog = qobject_cast<AlertDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("answered").toBool()) return;
        dialog->setProperty("answered", true);
        QStringList labels;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            labels.append(label->text());
        texts.append(labels.join(u'|'));
        if (m_button == kEscape) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        int chosen = m_button;
        if (chosen == kLastButton) {
            chosen = 0;
            while (dialog->button(chosen + 1))
                ++chosen;
        }
        dialog->button(chosen)->click();
    }

    QTimer m_timer;
    int m_button;
};

// Does `answer` to the modal dialog of type Dialog that is about to open.
template <class Dialog>
void answerNextModal(std::function<void(Dialog *)> answer) {
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->deleteLater();
        answer(dialog);
    });
    poll->start();
}

} // namespace nuvaro::test
