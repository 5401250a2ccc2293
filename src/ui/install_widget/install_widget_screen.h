#pragma once

#include "data/m_widget.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace nuvaro {

class UiContext;

// How a widget reaches a site: the install code to copy, the WordPress plug-in, and the stand-alone chat
// page. Nothing here talks to the service.
class InstallWidgetScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        MWidget widget;
        bool dark = false;
    };
    InstallWidgetScreen(UiContext &context, Setup setup, QWidget *parent = nullptr);

    QString installCode() const;
    QUrl pageAddress() const;
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *openPageButton() const { return m_openPage; }
    QPushButton *wordpressButton() const { return m_wordpress; }
    QPushButton *okButton() const { return m_ok; }
    void openWordpress();

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildContent(QWidget *parent);
    QWidget *textBox(const QString &text, const QString &name, QPushButton *action, QWidget *parent);

    UiContext &m_context;
    Setup m_setup;
    QPushButton *m_copy;
    QPushButton *m_openPage;
    QPushButton *m_wordpress;
    QPushButton *m_ok;
};

} // namespace nuvaro
