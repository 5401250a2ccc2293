#pragma once

#include "app/app_context.h"
#include "data/message.h"
#include "data/visitor.h"

#include <QTemporaryDir>

#include <memory>

namespace nuvaro::test {

// A database in a fresh temporary directory, with the console's record layouts registered.
struct StoreFixture {
    // Declared first and so destroyed last, after the stores and the database have let go of their
    // files.
    QTemporaryDir dir;
    std::unique_ptr<SqliteDatabase> database;
    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<BoxStore> boxes;

    StoreFixture() { open(); }

    QString dataDir() const { return dir.path() + QStringLiteral("/data"); }

    // Closes everything and opens the same files again, as a new process would.
    void open() {
        // The two stores are built on the database, so they go before it; the old database is
        // closed before the same files are opened again.
        boxes.reset();
        preferences.reset();
        database.reset();
        database = std::make_unique<SqliteDatabase>(dataDir());
        preferences = std::make_unique<PreferenceStore>(*database);
        boxes = std::make_unique<BoxStore>(*database);
        registerRecordAdapters(*boxes);
    }
};

inline Visitor makeVisitor(const QString &id, const QString &au,
                           const QString &widget = QStringLiteral("w1")) {
    Visitor visitor;
    visitor.id = id;
    visitor.au = au;
    visitor.widgetAu = widget;
    visitor.descr = QStringLiteral("d");
    visitor.tags = QStringLiteral("[]");
    visitor.ip = QStringLiteral("127.0.0.1");
    visitor.os = QStringLiteral("Linux");
    visitor.browser = QStringLiteral("Firefox");
    visitor.activeOp = QStringLiteral("[]");
    visitor.lastAction = QStringLiteral("2024-01-01 10:00:00");
    return visitor;
}

// A visitor's text message as the stream stores it; `from` may be an operator who wrote in the conversation.
inline Message textMessage(const QString &id, const QString &text, const QString &visitor = QStringLiteral("vi1"),
                           const QString &from = QString()) {
    Message message;
    message.id = id;
    message.type = QStringLiteral("TEXT");
    message.data = text;
    message.reply = QStringLiteral("0");
    message.from = from.isEmpty() ? visitor : from;
    message.time = QStringLiteral("2024-01-01 10:00:00");
    message.visitor = visitor;
    return message;
}

inline Config testConfig(const QString &dataDir) {
    Config config;
    // Nothing is expected to listen on port 1, so requests made with this configuration fail.
    config.serviceBaseAddress = QUrl(QStringLiteral("http://127.0.0.1:1"));
    config.socketAddress = QUrl(QStringLiteral("ws://127.0.0.1:1"));
    config.envelopeKey = "0123456789abcdef";
    config.envelopeIV = "fedcba9876543210";
    config.fileHost = QStringLiteral("127.0.0.1");
    config.dataDir = dataDir;
    return config;
}

} // namespace nuvaro::test
