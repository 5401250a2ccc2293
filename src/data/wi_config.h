#pragma once

#include "data/asign.h"
#include "data/json.h"
#include "data/m_field.h"
#include "data/team.h"
#include "data/working_h_range.h"

#include <QColor>
#include <QList>

#include <optional>

namespace nuvaro {

// The whole configuration of a chat widget. The site widget reads the same object, so member names and
// value forms (flags as "true"/"false", numbers as decimal texts) are fixed.
struct WiConfig {
    bool nightmode = false;
    std::optional<QColor> color;
    bool bsShowMessage = false;
    QString bsMessage;
    QList<MField> bsFields;
    bool omShowWidget = false;
    bool omShowMessage = false;
    bool mail = false;
    QString mailTitle;
    QString mailContent;
    QString omMessage;
    std::optional<QString> picture;
    QString pattern = QStringLiteral("pt4");
    QString lang = QStringLiteral("fa");
    QString bpid;
    QString bpuid;
    QString tabMode = QStringLiteral("1");
    std::optional<QString> landingphoto;
    QString ratingmessage;
    QString pos = QStringLiteral("right");
    QString posb = QStringLiteral("20");
    QString posr = QStringLiteral("20");
    QList<MField> omFields;
    std::optional<WorkingHRange> whRange = WorkingHRange{};
    QList<Team> departements = {Team::defaultTeam()};
    QStringList mAr;
    QList<Asign> asigns;
    bool btact = false;
    bool landingphotoEn = false;
    bool btactWO = false;
    bool enaVoice = false;
    bool enaFile = false;
    bool showOperatorsOnLanding = true;
    bool rating = false;
    QString prompt;
    int temp = 9;
    int mrph = 6;
    // The message sent to the visitor when an operator closes a conversation, and whether it is sent.
    bool eoc = false;
    QString eocText;
    // Members this console does not know (written by the site widget or a newer console), written back
    // after the known ones so that storing a widget never drops them.
    Json otherMembers = Json::object();

    // The accents used for the colour names "red" and "blue", and for a configuration without a colour.
    static constexpr QRgb kRedAccent = 0xFFFF5252;
    static constexpr QRgb kBlueAccent = 0xFF448AFF;

    static WiConfig validateFromString(const QString &text);
    static WiConfig newConfig(const QColor &color, bool nightmode, const QString &lang,
                              const QList<Team> &teams, bool enaVoice, bool enaFile, const QString &tabMode);

    // Writes the configuration. Like the site widget expects, an empty team list is written as [] and the
    // record then falls back to the default team.
    QString toString();
    Json toJson();

    WorkingHRange workingHours() const { return whRange.value_or(WorkingHRange{}); }

    friend bool operator==(const WiConfig &, const WiConfig &) = default;
};

} // namespace nuvaro
