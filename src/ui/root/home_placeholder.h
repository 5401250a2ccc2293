#pragma once

#include <QWidget>

class QStackedLayout;

namespace nuvaro {

class UiContext;
class NeedRefresh;

// Stands where the inbox will be: it already chooses the layout from the window width each time it is laid
// out, and shows the refresh-required screen when the window crossed the boundary.
class HomePlaceholder : public QWidget {
    Q_OBJECT
public:
    HomePlaceholder(UiContext &context, bool dark, QWidget *parent = nullptr);

    QString shownLayout() const { return m_shown; }
    NeedRefresh *needRefresh() const { return m_needRefresh; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyLayout();

    UiContext &m_context;
    QStackedLayout *m_stack;
    QWidget *m_console;
    NeedRefresh *m_needRefresh;
    QString m_shown;
};

} // namespace nuvaro
