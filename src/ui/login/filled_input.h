#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;

namespace nuvaro {

// A 50-high rounded field of the sign-in pages, its label inside on the start side, and room below for
// a short note when the page points out what is wrong with it.
class FilledInput : public QWidget {
    Q_OBJECT
public:
    FilledInput(const QString &label, bool dark, QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    QString text() const;
    void setProblem(const QString &problem); // "" clears it
    bool hasProblem() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Keeps what the kind of field accepts; the default accepts anything.
    virtual QString filtered(const QString &text) const { return text; }

private:
    void onEdited(const QString &text);

    QFrame *m_frame;
    QLabel *m_label;
    QLineEdit *m_field;
    QLabel *m_problem;
    QString m_baseStyle;
};

} // namespace nuvaro
