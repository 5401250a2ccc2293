#pragma once

#include <QList>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace nuvaro {

class AppLocalizations;
class BusyButton;
class FilledInput;

// The common frame of the four sign-in pages: a heading, the fields in reading order, the main button and
// the links. Enter in the last field presses the main button; the first field has the focus on opening.
class LoginPage : public QWidget {
    Q_OBJECT
public:
    LoginPage(const AppLocalizations &texts, bool dark, QWidget *parent = nullptr);

    BusyButton *mainButton() const { return m_main; }
    const QList<FilledInput *> &fields() const { return m_fields; }
    void setBusy(bool busy);
    void focusFirstField();

protected:
    void addHeading(const QString &text);
    template <class Field>
    Field *addField(const QString &label) {
        auto *field = new Field(label, m_dark, this);
        registerField(field);
        return field;
    }
    BusyButton *addMainButton(const QString &text);
    QPushButton *addLink(const QString &text);
    void addLinkRow(const QList<QWidget *> &items);

    const AppLocalizations &m_texts;
    bool m_dark;

private:
    void registerField(FilledInput *field);

    QVBoxLayout *m_layout;
    QList<FilledInput *> m_fields;
    BusyButton *m_main = nullptr;
};

} // namespace nuvaro
