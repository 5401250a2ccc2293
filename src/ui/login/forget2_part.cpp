/*
 * Builds the new-password page: two password fields, a main button that sends both texts on as
 * they stand, and an empty link row.
 */
#include "ui/login/forget2_part.h"

#include "core/l10n/app_localizations.h"
#include "ui/login/pass_filled_input.h"
#include "ui/utils/busy_button.h"

#include <QVBoxLayout>

namespace nuvaro {

Forget2Part::Forget2Part(const AppLocalizations &texts, bool dark, QWidget *parent)
    : LoginPage(texts, dark, parent) {
    addHeading(texts.changePasswordButton());
    m_password = addField<PassFilledInput>(texts.newPassword());
    m_repeat = addField<PassFilledInput>(texts.newPasswordRepeat());
    connect(addMainButton(texts.changePasswordButton()), &BusyButton::pressedWhenIdle, this,
            [this] { Q_EMIT changeRequested(m_password->text(), m_repeat->text()); });
    // There are no links, but the call still adds the stretch that keeps the fields at the top.
    addLinkRow({});
}

} // namespace nuvaro
