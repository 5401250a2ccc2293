#pragma once

#include <QString>

#include <variant>

namespace nuvaro {

// What the home screen, the conversation list and the chat tell the home state holder.
struct HomeLoad {
    QString filter; // "All" or one widget's "au"
};
struct HomeVisitorSelected {
    QString au;
    QString widgetAu;
};
struct HomeOnChatMoved {
    QString code; // the team the moved chat is assigned under
};
struct HomeCancelMove {};
struct HomeOnChatClosed {};
struct HomeDarkChanged {
    bool dark;
};
struct HomeMakeWidgetButtonClicked {};
struct HomeOnNeedUpdate {};
// A widget's settings were closed: its articles and quick replies may have changed.
struct HomeContentChanged {};
// The operator asks to read the conversation list again after it could not be read.
struct HomeRefreshConversations {};
// The operator gives the colours back to the desktop's scheme.
struct HomeFollowDesktopScheme {};

// The operator answered a conversation without opening it (in its desktop notification).
struct HomeAnswerFromOutside {
    QString au;
    QString widgetAu;
    QString text;
};

using HomeEvent =
    std::variant<HomeLoad, HomeVisitorSelected, HomeOnChatMoved, HomeCancelMove, HomeOnChatClosed,
                 HomeDarkChanged, HomeMakeWidgetButtonClicked, HomeOnNeedUpdate, HomeContentChanged,
                 HomeRefreshConversations, HomeFollowDesktopScheme, HomeAnswerFromOutside>;

} // namespace nuvaro
