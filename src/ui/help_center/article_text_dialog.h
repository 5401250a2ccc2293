#pragma once

#include "data/help_element.h"
#include "ui/utils/panel_dialog.h"

#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace nuvaro {

class UiContext;

// The text of a title or paragraph element. A title is one line of at most 200 characters that Enter
// confirms; a paragraph takes line breaks and fills the panel. OK answers with the text.
class ArticleTextDialog : public PanelDialog {
    Q_OBJECT
public:
    static constexpr int kTitleLength = 200;

    ArticleTextDialog(UiContext &context, const HelpElement &element, bool dark, QWidget *parent);

    QPlainTextEdit *field() const { return m_field; }
    QPushButton *okButton() const { return m_ok; }
    QString text() const;

    static std::optional<QString> edit(UiContext &context, QWidget *parent, const HelpElement &element,
                                       bool dark);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepToOneLine();

    bool m_title;
    QPlainTextEdit *m_field;
    QPushButton *m_ok;
};

} // namespace nuvaro
