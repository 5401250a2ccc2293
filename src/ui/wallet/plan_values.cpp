/*
 * Turns a plan's numbers into the localized texts shown on its tiles.
 */
#include "ui/wallet/plan_values.h"

#include "core/l10n/app_localizations.h"
#include "core/number_format.h"
#include "data/invoice.h"

namespace nuvaro {

PlanValues planValues(const Invoice &plan, const AppLocalizations &texts) {
    // Exactly 1 takes the singular text, while 0 or 3 takes the general one. The operators text is
    // the same for every plan.
    const QString conversations = plan.conversations == 1 ? texts.walCountValueOne() : texts.walCountValue();
    const QString archive = plan.archive == 1 ? texts.walMonthsValueOne() : texts.walMonthsValue();
    return {conversations.arg(wholeOrRealText(plan.conversations)), archive.arg(plan.archive),
            texts.walUploadValue().arg(plan.upload), texts.walUnlimited()};
}

} // namespace nuvaro
