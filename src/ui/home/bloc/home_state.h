#pragma once

#include "data/di.h"
#include "data/help_qustion.h"
#include "data/invoice.h"
#include "data/m_widget.h"
#include "data/operator.h"
#include "data/visitor.h"

#include <QPointer>

#include <optional>
#include <variant>

namespace nuvaro {

class OnlineStream;

// The credit left to a widget's creator, who pays for the widget's conversations.
struct WidgetCredit {
    QString widgetAu;
    QString creatorAu;
    std::optional<Invoice> remaning;

    friend bool operator==(const WidgetCredit &, const WidgetCredit &) = default;
};

struct HomeInitial {};
struct HomeShowApp {
    Operator op;
    QList<Di> di;
    std::optional<Visitor> selectedVisitor;
    QPointer<OnlineStream> onlineStream;
    QList<Di> partners;
    QString mode;           // "normal", or "partners" while a chat is being moved
    QString movingWidgetAu; // the moved chat's widget; "" outside move mode
    QList<Di> moveCandidates; // who may take the moved chat, its department's operators first
    bool dark = false;
    QList<MWidget> widgets;
    QList<HelpQustion> helpQuestions;
    QList<WidgetCredit> widgetCredits;
    bool isCreator = false;
    bool followsDesktop = false; // the colours are the desktop's until the operator chooses
};
struct HomeFirstStep {
    QString au;
};
struct HomeNoWidgetError {};
struct HomeNoAuError {};
struct HomeNewWidget {
    bool dark;
};

using HomeState =
    std::variant<HomeInitial, HomeShowApp, HomeFirstStep, HomeNoWidgetError, HomeNoAuError, HomeNewWidget>;

} // namespace nuvaro
