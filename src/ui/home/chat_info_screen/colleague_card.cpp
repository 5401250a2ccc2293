/*
 * Builds the card for a chat with a fellow operator: a heading, a round picture, a name line and a
 * mail line. The constructor fills the two text lines once, while showPicture sets the picture
 * again each time the shared PictureCache reports one ready. shownName and shownMail read the
 * labels back and give an empty string for a hidden line.
 */
#include "ui/home/chat_info_screen/colleague_card.h"

#include "app/app_context.h"
#include "core/bidi_text.h"
#include "core/l10n/app_localizations.h"
#include "ui/utils/material_icon.h"
#include "ui/utils/picture_cache.h"
#include "ui/utils/ui_context.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvaro {
namespace {

constexpr int kPicture = 72;

} // namespace

ColleagueCard::ColleagueCard(UiContext &context, Operator colleague, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_colleague(std::move(colleague)) {
    // The colleague parameter has been moved from by now, so everything below reads m_colleague.
    setObjectName(QStringLiteral("colleagueCard"));
    const AppLocalizations &texts = context.texts();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *heading = new QLabel(texts.infoColleague(), this);
    heading->setProperty("role", QStringLiteral("muted"));
    column->addWidget(heading, 0, Qt::AlignHCenter);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("colleaguePicture"));
    m_picture->setFixedSize(kPicture, kPicture);
    column->addWidget(m_picture, 0, Qt::AlignHCenter);
    // Named as the partner list names them: the name, or the mail when there is none.
    const QString name = m_colleague.name.value_or(QString());
    m_name = new QLabel(neutralizeBidiControls(name.isEmpty() ? m_colleague.mail : name), this);
    m_name->setObjectName(QStringLiteral("colleagueName"));
    // Plain text keeps a name that contains markup, such as "<b>", from being rendered as rich
    // text.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setWordWrap(true);
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_name->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: bold;"));
    m_name->setVisible(!m_name->text().isEmpty());
    column->addWidget(m_name);
    // A mail address reads left to right in either language.
    m_mail = new QLabel(m_colleague.mail, this);
    m_mail->setObjectName(QStringLiteral("colleagueMail"));
    m_mail->setTextFormat(Qt::PlainText);
    m_mail->setProperty("role", QStringLiteral("muted"));
    m_mail->setAccessibleName(texts.infoMail());
    m_mail->setLayoutDirection(Qt::LeftToRight);
    m_mail->setAlignment(Qt::AlignCenter);
    m_mail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The mail gets its own line only beside a name. With an empty name, the line above already
    // shows the mail, and repeating it here would print it twice.
    m_mail->setVisible(!name.isEmpty() && !m_colleague.mail.isEmpty());
    column->addWidget(m_mail);
    // Connected before the first lookup. The slot takes no picture from the signal but asks the
    // cache again, so it may run for pictures that are not this colleague's.
    connect(&context.pictures(), &PictureCache::ready, this, &ColleagueCard::showPicture);
    showPicture();
}

// isVisibleTo(this) asks whether the label would show if the card did, so the result does not
// depend on the card being on screen.
QString ColleagueCard::shownName() const {
    return m_name->isVisibleTo(this) ? m_name->text() : QString();
}

QString ColleagueCard::shownMail() const {
    return m_mail->isVisibleTo(this) ? m_mail->text() : QString();
}

void ColleagueCard::showPicture() {
    const QUrl base = m_context.app().config().serviceBaseAddress;
    const QPixmap picture = m_context.pictures().picture(servicePicture(base, m_colleague.picture),
                                                         servicePicture(base, QStringLiteral("none")));
    if (!picture.isNull()) {
        m_picture->setPixmap(roundPixmap(picture, kPicture));
        return;
    }
    // Until the picture arrives, or when it cannot, a face stands in.
    m_picture->setPixmap(
        materialIcon(QStringLiteral("account_circle"), palette().color(QPalette::PlaceholderText), kPicture)
            .pixmap(kPicture, kPicture));
}

} // namespace nuvaro
