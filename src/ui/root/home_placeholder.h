#pragma once

#include <QWidget>

#include <memory>

class QStackedLayout;

namespace nuvaro {

class UiContext;
class NeedRefresh;
class HomeBloc;

// Stands where the inbox will be: it already chooses the layout from the window width each time it is laid
// out, shows the refresh-required screen when the window crossed the boundary, and keeps the live inbox
// running (stream, store, presence) behind it.
class HomePlaceholder : public QWidget {
    Q_OBJECT
public:
    HomePlaceholder(UiContext &context, bool dark, QWidget *parent = nullptr);
    ~HomePlaceholder() override;

    QString shownLayout() const { return m_shown; }
    NeedRefresh *needRefresh() const { return m_needRefresh; }
    HomeBloc *bloc() const { return m_bloc.get(); }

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
    std::shared_ptr<HomeBloc> m_bloc; // the live inbox runs from here until its own screen arrives
};

} // namespace nuvaro
