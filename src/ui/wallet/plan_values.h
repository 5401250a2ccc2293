#pragma once

#include <QString>

namespace nuvaro {

class AppLocalizations;
struct Invoice;

// A plan's figures as the wallet writes them, in the words of the text set: "400 عدد", "3 ماه", "تا 4 MB".
struct PlanValues {
    QString conversations;
    QString archive;
    QString upload;
    QString operators;
};

PlanValues planValues(const Invoice &plan, const AppLocalizations &texts);

} // namespace nuvaro
