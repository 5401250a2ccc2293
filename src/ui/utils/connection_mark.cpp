#include "ui/utils/connection_mark.h"

#include "core/l10n/app_localizations.h"

namespace nuvaro {

ConnectionMark::ConnectionMark(StreamStatus &status, const AppLocalizations &texts, QWidget *parent,
                               bool floating)
    : QLabel(parent)
    , m_texts(texts)
    , m_floating(floating) {
    setTextFormat(Qt::RichText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (floating)
        setStyleSheet(QStringLiteral("QLabel { background: palette(window); border: 1px solid palette(mid); "
                                     "border-radius: 10px; padding: 2px 10px; font-size: 12px; }"));
    else
        setProperty("role", QStringLiteral("muted"));
    connect(&status, &StreamStatus::changed, this, &ConnectionMark::display);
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
    case StreamStatus::State::Offline:
        color = QStringLiteral("#E5484D");
        word = m_texts.streamOffline();
        break;
    case StreamStatus::State::None:
        hide();
        return;
    }
    setText(QStringLiteral("<span style=\"color:%1; font-size:%3px;\">●</span>&nbsp;<span "
                           "style=\"font-size:%4px;\">%2</span>")
                .arg(color, word.toHtmlEscaped(), m_floating ? QStringLiteral("14") : QStringLiteral("11"),
                     m_floating ? QStringLiteral("12") : QStringLiteral("11")));
    setToolTip(word);
    adjustSize();
    QLabel::show();
    if (m_floating && parentWidget()) {
        const int x = layoutDirection() == Qt::RightToLeft ? parentWidget()->width() - width() - 8 : 8;
        move(x, parentWidget()->height() - height() - 8);
        raise();
    }
}

} // namespace nuvaro
