#pragma once

#include <QStringList>
#include <QWidget>

class QModelIndex;
class QTableView;
class QToolButton;

namespace nuvaro {

class AppLocalizations;

// The emoji picker under the message box: the operator's recent emoji first, then every emoji the colour
// font can draw, by group. A bar across the top jumps to a group and holds the backspace key.
class EmojiPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 250;
    static constexpr int kColumns = 7;
    static constexpr int kMaxRecents = 28;
    // Model roles: a group's icon name on its heading row.
    static constexpr int kGroupIconRole = Qt::UserRole + 1;

    EmojiPanel(bool dark, const AppLocalizations &texts, QWidget *parent = nullptr);
    ~EmojiPanel() override;

    // Loads the stored recents; a pick keeps them up to date from then on.
    void setRecents(const QStringList &recents);
    QStringList recents() const { return m_recents; }

Q_SIGNALS:
    void picked(const QString &emoji);
    void backspacePressed();
    void recentsChanged(const QStringList &recents);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class Cells;
    class CellPainter;

    QWidget *makeGroupBar();
    QToolButton *makeBarButton(const QString &icon, const QString &name);
    void makeGrid();
    void pickAt(const QModelIndex &index);
    void pick(const QString &emoji);
    void showRecents();
    void scrollToGroup(int group);
    void updateBackspaceIcon();

    bool m_dark;
    const AppLocalizations &m_texts;
    QStringList m_recents;
    Cells *m_cells = nullptr;
    QTableView *m_grid = nullptr;
    QToolButton *m_backspace = nullptr;
};

} // namespace nuvaro
