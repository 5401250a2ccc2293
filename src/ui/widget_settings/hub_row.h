#pragma once

#include <QPushButton>

class QHBoxLayout;
class QLabel;

namespace nuvaro {
class MaterialIcon;
}

namespace nuvaro {

// One line of the hub: what it is on the start side, and the action ("More", "Edit Widget") with a
// chevron on the end side. The whole line is the button.
class HubRow : public QPushButton {
    Q_OBJECT
public:
    HubRow(const QString &title, const QString &action, bool dark, QWidget *parent = nullptr);
    // Room before the title for pictures.
    QHBoxLayout *leading() const { return m_leading; }
    QString title() const;
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Colours follow the enabled state, and the chevron points onwards in the reading direction.
    void applyLook();

    bool m_dark;
    QHBoxLayout *m_leading;
    QLabel *m_title;
    QLabel *m_action;
    MaterialIcon *m_chevron;
};

} // namespace nuvaro
