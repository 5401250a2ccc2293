#pragma once

#include "data/json.h"
#include "data/visit.h"

#include <QList>

#include <optional>

namespace nuvaro {

// A visitor of a site, which is also one conversation.
struct Visitor {
    QString id;
    QString au;
    QString widgetAu;
    std::optional<QString> name;
    std::optional<QString> phone;
    std::optional<QString> mail;
    QString descr;
    QString tags; // the text of a JSON array of texts
    QString ip;
    QString os;
    QString browser;
    QString activeOp;
    std::optional<QString> lastMessageTs;
    std::optional<QString> lastMessage;
    QString lastAction;
    bool isTyping = false;
    QString isTypingVal;
    std::optional<QString> currentPage; // page address and title joined by kPageSeparator
    std::optional<QList<Visit>> visits;
    bool unread = true;

    static inline const QString kPageSeparator = QStringLiteral("kja:hd");

    static Visitor fromJson(const Json &object);

    friend bool operator==(const Visitor &, const Visitor &) = default;
};

} // namespace nuvaro
