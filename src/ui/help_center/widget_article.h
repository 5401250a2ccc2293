#pragma once

#include "data/help_qustion.h"
#include "data/m_widget.h"

#include <QUrl>
#include <QWidget>

#include <functional>

namespace nuvaro {

class UiContext;

// A help-center article as the widget shows it to visitors, opened from an article message of a chat.
// Links in its text open in the browser or mail program; nothing in an element is run.
class WidgetArticle : public QWidget {
    Q_OBJECT
public:
    using Opener = std::function<void(const QUrl &)>;

    WidgetArticle(UiContext &context, HelpQustion article, MWidget widget, bool dark,
                  QWidget *parent = nullptr);

    const HelpQustion &article() const { return m_article; }
    QWidget *backButton() const { return m_back; }
    // The views of the elements, in order.
    const QList<QWidget *> &elementViews() const { return m_views; }
    // Where links and videos go; the system's browser by default.
    void setOpener(Opener opener);

Q_SIGNALS:
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *elementView(const HelpElement &element, QWidget *parent);

    UiContext &m_context;
    HelpQustion m_article;
    bool m_dark;
    QWidget *m_back;
    QList<QWidget *> m_views;
    Opener m_opener;
};

} // namespace nuvaro
