/*
 * Asks before a deletion and takes only the answer 1 as consent; any other counts as no.
 */
#include "ui/help_center/delete_question.h"

#include "core/l10n/app_localizations.h"
#include "ui/utils/alert_dialog.h"

namespace nuvaro {

bool confirmHelpDelete(QWidget *parent, const AppLocalizations &texts) {
    return twoBtnDialog(parent, texts.hcAlert(), texts.hcDeleteAsk(), texts.hcNo(), texts.hcYesDelete()) == 1;
}

} // namespace nuvaro
