#pragma once

#include "data/help_element.h"
#include "ui/utils/panel_dialog.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvaro {

class UiContext;

// The link of a picture or video element, or the frame code of an embedded video. OK answers with the
// text only when the element may hold it; otherwise a short note says what is accepted. A picture's
// plain-web link is answered with its https form, and a note says so while the field holds one.
class ArticleMediareDialog : public PanelDialog {
    Q_OBJECT
public:
    ArticleMediareDialog(UiContext &context, const HelpElement &element, bool dark, QWidget *parent);

    QLineEdit *field() const { return m_field; }
    QPushButton *okButton() const { return m_ok; }
    QLabel *refusedLine() const { return m_refused; }
    QLabel *upgradeNote() const { return m_upgrade; }
    // What OK stores: the field's text trimmed, for a picture the link the article page shows.
    QString answer() const;

    void confirm();

    static std::optional<QString> edit(UiContext &context, QWidget *parent, const HelpElement &element,
                                       bool dark);

private:
    bool isPicture() const;
    void showUpgradeNote();

    QString m_type;
    QLineEdit *m_field;
    QLabel *m_refused;
    QLabel *m_upgrade;
    QPushButton *m_ok;
};

} // namespace nuvaro
