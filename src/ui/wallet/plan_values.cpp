/*
 * Fills a plan's figures into the localized texts; operators read as unlimited whatever number the
 * invoice holds.
 */
#include "ui/wallet/plan_values.h"

#include "core/l10n/app_localizations.h"
#include "data/invoice.h"

namespace nuvaro {

PlanValues planValues(const Invoice &plan, const AppLocalizations &texts) {
    return {texts.walCountValue().arg(realNumberText(plan.conversations)),
            texts.walMonthsValue().arg(plan.archive), texts.walUploadValue().arg(plan.upload),
            texts.walUnlimited()};
}

} // namespace nuvaro
