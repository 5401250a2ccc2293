#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;

namespace nuvaro {

class FocusRegistry;

// The same field without placeholder or initial text; reports every change. Registered under the label.
class LightInput2 : public QFrame {
    Q_OBJECT
public:
    LightInput2(const QString &label, bool dark, FocusRegistry *focus, QWidget *parent = nullptr);

    QLineEdit *controller() const { return m_edit; }

Q_SIGNALS:
    void changed(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_label;
    QLineEdit *m_edit;
};

} // namespace nuvaro
