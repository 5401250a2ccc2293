#pragma once

#include "ui/utils/alert_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace nuvaro::test {

// Answers the alerts a screen opens with exec(): a timer keeps running inside their nested event loop,
// notes each alert's texts and presses the chosen button.
class DialogAnswerer : public QObject {
public:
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
        dialog->button(m_button)->click();
    }

    QTimer m_timer;
    int m_button;
};

} // namespace nuvaro::test
