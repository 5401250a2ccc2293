#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace nuvaro::test {

// The refusal matrix: every service operation the console calls, by the family of screens whose rows
// refuse it. The matrix executables draw their rows from these lists, so an operation listed here without
// a row fails, and so does an operation the simulator knows that is in no list.
struct RefusalFamily {
    QString name;
    QStringList operations;
};

inline QList<RefusalFamily> refusalFamilies() {
    return {
        {QStringLiteral("signIn"),
         {QStringLiteral("sign/in.php"), QStringLiteral("sign/up.php"), QStringLiteral("sign/forget.php"),
          QStringLiteral("sign/reset-pass.php")}},
        {QStringLiteral("home"),
         {QStringLiteral("op/get-op.php"), QStringLiteral("op/get-di.php"), QStringLiteral("wi/get.php"),
          QStringLiteral("wi/get-di.php"), QStringLiteral("conv/get.php"), QStringLiteral("quick-reply/get.php"),
          QStringLiteral("help-center/jsons/*.json")}},
        {QStringLiteral("account"),
         {QStringLiteral("invoice/get-remaining.php"), QStringLiteral("invoice/get-invoices.php"),
          QStringLiteral("invoice/add.php"), QStringLiteral("invoice/free.php"),
          QStringLiteral("op/set-settings.php"), QStringLiteral("op/change-op.php"),
          QStringLiteral("php/op/upload-profile-photo.php")}},
        {QStringLiteral("analytics"), {QStringLiteral("analytics/op.php"), QStringLiteral("analytics/wi.php")}},
        {QStringLiteral("widgetAdmin"),
         {QStringLiteral("wi/edit.php@mail"), QStringLiteral("wi/edit.php@rating"),
          QStringLiteral("wi/edit.php@workingHours"), QStringLiteral("wi/edit.php@startConversation"),
          QStringLiteral("wi/edit.php@offline"), QStringLiteral("wi/edit.php@details"),
          QStringLiteral("wi/new.php"), QStringLiteral("wi/delete.php"), QStringLiteral("quick-reply/add.php"),
          QStringLiteral("quick-reply/update.php"), QStringLiteral("quick-reply/delete.php"),
          QStringLiteral("op/delete-di.php"), QStringLiteral("op/check-di.php"), QStringLiteral("op/create.php"),
          QStringLiteral("php/wi/upload-landing-photo.php"), QStringLiteral("invoice/get-ai-remaining.php"),
          QStringLiteral("php/bot/dollar-price.php"), QStringLiteral("chat/send-to-all.php")}},
        {QStringLiteral("content"),
         {QStringLiteral("hooks/jsons/*.json"), QStringLiteral("php/hooks/upload.php"),
          QStringLiteral("php/flows/jsons/*.json"), QStringLiteral("flows/upload.php"),
          QStringLiteral("help-center/upload.php"), QStringLiteral("php/qa/jsons/*.json"),
          QStringLiteral("qa/upload.php"), QStringLiteral("bot/embedding.php")}},
        {QStringLiteral("chat"),
         {QStringLiteral("chat/send.php"), QStringLiteral("chat/receive.php"), QStringLiteral("vi/get-vi.php"),
          QStringLiteral("vi/set-op.php"), QStringLiteral("vi/set-data.php"), QStringLiteral("vi/set-tags.php"),
          QStringLiteral("conv/block.php"), QStringLiteral("chat/close.php"), QStringLiteral("chat/close.php@allTeams"),
          QStringLiteral("vi/visits.php"), QStringLiteral("vi/get-vi-statics.php"),
          QStringLiteral("vi/get-vi-rate.php"), QStringLiteral("util/ip-information.php"),
          QStringLiteral("chat/op-chat-click.php"), QStringLiteral("php/chat/upload-file.php"),
          QStringLiteral("php/chat/upload-voice-file.php")}},
    };
}

// The operation a row refuses: a row named "wi/edit.php@mail" refuses "wi/edit.php" from the mail screen.
inline QString rowOperation(const QString &row) { return row.section(u'@', 0, 0); }

// Operations of the simulator that the console never asks for, each with the reason.
inline QMap<QString, QString> operationsNeverCalled() {
    return {
        {QStringLiteral("chat/close-g.php"),
         QStringLiteral("closing many conversations closes each on its own (chat/close.php on every team), so that "
                        "the operator learns which ones the service did not take")},
    };
}

} // namespace nuvaro::test
