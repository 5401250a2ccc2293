#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;

namespace nuvaro {

class FocusRegistry;

// A labelled single-line field of the settings screens, 50 high, the label inside on the start side.
// Each build puts the initial text back; its focus is registered under placeholder + label.
class LightInput : public QFrame {
    Q_OBJECT
public:
    LightInput(const QString &initialText, const QString &placeholder, const QString &label, bool dark,
               FocusRegistry *focus, QWidget *parent = nullptr);

    QLineEdit *controller() const { return m_edit; }
    QString text() const;
    // Rebuilds the field from its initial text, dropping what was typed since.
    void build();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_initialText;
    QLabel *m_label;
    QLineEdit *m_edit;
};

} // namespace nuvaro
