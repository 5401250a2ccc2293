#pragma once

#include "data/help_cat.h"
#include "ui/utils/panel_dialog.h"

#include <optional>

class QLineEdit;
class QPushButton;

namespace nuvaro {

class UiContext;

// The title and description of one help-center category. OK answers with the category carrying the two
// texts (empty ones too); the cross, Esc or a press outside answers with none.
class HelpCatTitleScreen : public PanelDialog {
    Q_OBJECT
public:
    HelpCatTitleScreen(UiContext &context, HelpCat category, bool dark, QWidget *parent);

    QLineEdit *titleField() const { return m_title; }
    QLineEdit *descriptionField() const { return m_description; }
    QPushButton *okButton() const { return m_ok; }
    HelpCat result() const;

    static std::optional<HelpCat> edit(UiContext &context, QWidget *parent, const HelpCat &category,
                                       bool dark);

private:
    HelpCat m_category;
    QLineEdit *m_title;
    QLineEdit *m_description;
    QPushButton *m_ok;
};

} // namespace nuvaro
