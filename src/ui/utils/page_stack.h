#pragma once

#include <QStackedWidget>

namespace nuvaro {

// A navigation stack of pages: the top page is shown, popping destroys it.
class PageStack : public QStackedWidget {
    Q_OBJECT
public:
    explicit PageStack(QWidget *first = nullptr, QWidget *parent = nullptr);

    void push(QWidget *page);
    // Removes the top page; the first page is never removed. False when there was nothing to pop.
    bool pop();
    void popToFirst();
    int depth() const { return count(); }
    QWidget *top() const { return currentWidget(); }

Q_SIGNALS:
    void depthChanged(int depth);
};

} // namespace nuvaro
