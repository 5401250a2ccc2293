/*
 * Keeps a small label in step with the stream's state: each change signal redraws a coloured dot
 * and a localized word, or hides the label when there is no state to show.
 */
#include "ui/utils/connection_mark.h"

#include "core/l10n/app_localizations.h"

namespace nuvaro {

// The texts are held by reference and read at each change, so they must outlive the label.
ConnectionMark::ConnectionMark(StreamStatus &status, const AppLocalizations &texts, QWidget *parent)
    : QLabel(parent)
    , m_texts(texts) {
    setTextFormat(Qt::RichText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setProperty("role", QStringLiteral("muted"));
    connect(&status, &StreamStatus::changed, this, &ConnectionMark::display);
    // The signal reports later changes, so the present state is drawn once here.
    display(status.state());
}

void ConnectionMark::display(StreamStatus::State state) {
    QString color;
    QString word;
    switch (state) {
    case StreamStatus::State::Live:
        color = QStringLiteral("#30A46C");
        word = m_texts.streamLive();
        break;
    case StreamStatus::State::Connecting:
        color = QStringLiteral("#F5A524");
        word = m_texts.streamConnecting();
        break;
    case StreamStatus::State::CatchingUp:
        color = QStringLiteral("#F5A524");
        word = m_texts.streamCatchingUp();
        break;
    case StreamStatus::State::Offline:
        color = QStringLiteral("#E5484D");
        word = m_texts.streamOffline();
        break;
    case StreamStatus::State::Refused:
        color = QStringLiteral("#E5484D");
        word = m_texts.streamRefused();
        break;
    case StreamStatus::State::None:
        // The return skips the show() at the end, which would bring the label straight back.
        hide();
        return;
    }
    // The label renders rich text, so the word is escaped to keep characters such as & or <
    // literal.
    setText(QStringLiteral("<span style=\"color:%1;\">●</span>&nbsp;%2").arg(color, word.toHtmlEscaped()));
    setStyleSheet(QStringLiteral("font-size: 11px;"));
    setToolTip(word);
    QLabel::show();
}

} // namespace nuvaro
