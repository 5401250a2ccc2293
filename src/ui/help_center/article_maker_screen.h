#pragma once

#include "data/help_element.h"

#include <QWidget>

class QMenu;
class QPushButton;

namespace nuvaro {

class ArticleElementModel;
class ReorderListView;
class UiContext;

// Builds one article from its elements on a working copy, so Back changes nothing. The first element is
// the article's title: it stays first and cannot be deleted. Submit hands the elements back; an existing
// article can also be deleted.
class ArticleMakerScreen : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        QList<HelpElement> elements;
        bool exists = false; // the article is stored already (it has a title)
        bool dark = false;
    };

    ArticleMakerScreen(UiContext &context, Setup setup, QWidget *parent = nullptr);

    const QList<HelpElement> &elements() const { return m_elements; }
    bool exists() const { return m_setup.exists; }
    ArticleElementModel *model() const { return m_model; }
    ReorderListView *list() const { return m_list; }
    QPushButton *addButton() const { return m_add; }
    QMenu *typeMenu() const { return m_typeMenu; }
    QPushButton *submitButton() const { return m_submit; }
    QPushButton *deleteButton() const { return m_delete; }

    void append(const QString &type);
    void edit(int row);
    void remove(int row);
    void move(int from, int dropAt);
    void submit();
    void deleteArticle();

Q_SIGNALS:
    void submitted(const QList<HelpElement> &elements);
    void deleted();
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildContent();
    void setElements(QList<HelpElement> elements);

    UiContext &m_context;
    Setup m_setup;
    QList<HelpElement> m_elements;
    ArticleElementModel *m_model;
    ReorderListView *m_list;
    QPushButton *m_add;
    QMenu *m_typeMenu;
    QPushButton *m_submit;
    QPushButton *m_delete;
};

} // namespace nuvaro
