#pragma once

#include <QString>

#include <memory>

namespace nuvaro {

// The console's screen texts. Every screen text exists in Persian and in English; screens ask the set in
// force and never hold literal text of their own.
class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;

    // "fa" or "en"; any other code throws std::invalid_argument naming it.
    static std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString &code);

    virtual QString localeName() const = 0;
    virtual bool isRightToLeft() const = 0;

    virtual QString needRefreshTitle() const = 0;
    virtual QString needRefreshExplanation() const = 0;
    virtual QString needRefreshButton() const = 0;
    virtual QString clockRangeFrom() const = 0;
    virtual QString clockRangeTo() const = 0;
    virtual QString clockRangeOk() const = 0;
    virtual QString copyButton() const = 0;
    virtual QString signInPlaceholder() const = 0;
    virtual QString homePlaceholder() const = 0;
    virtual QString connectionProblem() const = 0;
    virtual QString streamLive() const = 0;
    virtual QString streamConnecting() const = 0;
    virtual QString streamOffline() const = 0;
};

} // namespace nuvaro
