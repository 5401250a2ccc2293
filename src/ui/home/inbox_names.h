#pragma once

#include <QString>

namespace nuvaro::inbox {

// The words the inbox's state holders and screens hand each other.
inline const QString kAllWidgets = QStringLiteral("All"); // the widget filter that keeps every widget
inline const QString kNormalMode = QStringLiteral("normal");
inline const QString kPartnersMode = QStringLiteral("partners"); // a chat is being moved to a partner
inline const QString kChatMode = QStringLiteral("chat");

} // namespace nuvaro::inbox
