#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include <functional>

#include <QPushButton>

namespace nuvaro {

class AppLocalizations;

// Selectable text whose web and mail addresses are links. Selecting something shows a floating "Copy"
// button that puts the selection on the clipboard.
class CopyableSelectableText : public QTextBrowser {
    Q_OBJECT
public:
    using Opener = std::function<void(const QUrl &)>;

    CopyableSelectableText(const AppLocalizations &texts, const QString &text, bool buttonOnLeft, bool dark,
                           QWidget *parent = nullptr, Qt::Alignment alignment = Qt::AlignLeading);
    ~CopyableSelectableText() override;

    void setOpener(Opener opener) { m_opener = std::move(opener); }
    const QString &selected() const { return m_selected; }
    QPushButton *copyButton() const { return m_button; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // Activating an address: only http, https and mailto are opened.
    void activate(const QUrl &link);
    static QString toHtml(const QString &text);

protected:
    // The keyboard's copy takes the text as written too, without the marks added for showing it.
    QMimeData *createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void onSelectionChanged();
    void placeButton();

    const AppLocalizations &m_texts;
    QString m_source;
    bool m_buttonOnLeft;
    bool m_dark;
    QString m_selected;
    QPointer<QPushButton> m_button;
    Opener m_opener;
};

} // namespace nuvaro
