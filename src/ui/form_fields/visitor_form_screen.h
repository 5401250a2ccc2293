#pragma once

#include "data/m_field.h"
#include "data/m_widget.h"

#include <QWidget>

#include <optional>

class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace nuvaro {

class BusyButton;
class FieldListModel;
class FormFieldMaker;
class ToggleSwitch;
class UiContext;

// The page of a visitor form: whether its message shows, the message, and its fields, with the field
// editor taking the list's place while a field is edited. Each form's screen derives from it, sends what
// the operator does to its own state holder and draws that holder's states through it.
class VisitorFormScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
    };
    ~VisitorFormScreen() override;

    ToggleSwitch *showMessageSwitch() const { return m_showMessage; }
    QPlainTextEdit *messageField() const { return m_message; }
    QListView *fieldList() const { return m_fieldList; }
    FieldListModel *fieldModel() const { return m_fieldModel; }
    QPushButton *newFieldButton() const { return m_newField; }
    BusyButton *okButton() const { return m_ok; }
    QLabel *storeFailedLine() const { return m_storeFailed; }
    // The field editor while a field is edited.
    FormFieldMaker *fieldMaker() const { return m_maker; }
    bool showsLoading() const;
    // Opens the editor for the field in a row, as its "Edit" does.
    void editRow(int row);

Q_SIGNALS:
    void closeRequested();

protected:
    // `focusKey`: the name under which the message field joins the focus registry.
    VisitorFormScreen(UiContext &context, Setup setup, const QString &title, const QString &focusKey,
                      QWidget *parent);

    // What the operator did, for the derived screen to send to its state holder.
    virtual void switched(bool showMessage) = 0;
    virtual void typed(const QString &message) = 0;
    // `row`: the opened field's place in the list, -1 for a new field.
    virtual void goField(const std::optional<MField> &field, int row, bool showMessage,
                         const QString &message) = 0;
    virtual void fieldSaved(const MField &field, const QString &mode) = 0;
    virtual void fieldCanceled() = 0;
    virtual void submit() = 0;

    struct Shown {
        bool showMessage = false;
        QString message;
        QList<MField> fields;
        bool saving = false;
        bool storeFailed = false;
    };
    void drawLoading();
    void drawForm(const Shown &shown);
    void drawField(const std::optional<MField> &field);
    // The service took the form: the screen goes once the state holder's emit has run its course.
    void closeSoon();

    const Setup &setup() const { return m_setup; }
    UiContext &context() const { return m_context; }
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildForm(const QString &focusKey);
    QWidget *buildMessage(QWidget *parent, const QString &focusKey);
    QWidget *buildFields(QWidget *parent);
    void confirm();

    UiContext &m_context;
    Setup m_setup;
    std::optional<Shown> m_shown;

    QStackedWidget *m_pages;
    QWidget *m_loading;
    QWidget *m_formPage;
    QWidget *m_form;
    QWidget *m_fieldPage;
    ToggleSwitch *m_showMessage;
    QPlainTextEdit *m_message;
    FieldListModel *m_fieldModel;
    QListView *m_fieldList;
    QLabel *m_noFields;
    QPushButton *m_newField;
    QLabel *m_storeFailed;
    BusyButton *m_ok;
    FormFieldMaker *m_maker = nullptr;
};

} // namespace nuvaro
