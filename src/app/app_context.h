#pragma once

#include "app/config.h"
#include "app/interface_state.h"
#include "core/connection_notice.h"
#include "stream/stream_status.h"
#include "data/repository/app_repository.h"
#include "data/repository/operator_repository.h"
#include "data/repository/visitor_repository.h"
#include "data/repository/widget_repository.h"
#include "data/source/box_store.h"
#include "data/source/http_service_client.h"
#include "data/source/preference_store.h"
#include "data/source/sqlite_database.h"
#include "data/source/store_recovery.h"
#include "data/repository/vi_list_listeners.h"

#include <memory>

namespace nuvaro {

class ChatScreenBloc;
class MessageSearchFill;
class ConvScreenBloc;

// The process-wide objects, made once in main and handed by reference to whatever needs them. Tests make
// their own, each over its own data directory.
class AppContext {
public:
    explicit AppContext(Config config);
    // The console's own start: the store is read in full only when the last console over it did not close it.
    AppContext(Config config, StoreRecovery::Check check);
    ~AppContext();

    // Where the damaged store found at start was moved; empty when the store was sound.
    const QString &damagedStoreCopy() const { return m_damagedStoreCopy; }
    // Where the journal of the writes kept at the last close was put when it could not be read; empty
    // otherwise (it was replayed into the store, or there was none).
    const QString &damagedJournalCopy() const { return m_damagedJournalCopy; }
    // Whether every page and record of the store was read before it was handed out.
    bool storeChecked() const { return m_storeChecked; }
    // Removed when the context goes, after the store is closed; kept when damage was seen.
    StoreOpenMark &storeOpenMark() { return *m_storeOpenMark; }
    // At close: the writes that still wait for the store go into it, or into the journal for the next
    // start. False when neither could take them.
    bool keepHeldWrites();

    const Config &config() const { return m_config; }
    SqliteDatabase &database() { return *m_database; }
    PreferenceStore &preferences() { return *m_preferences; }
    BoxStore &boxes() { return *m_boxes; }
    // Indexes the messages stored before the store had a search index.
    MessageSearchFill &messageSearchFill() { return *m_messageSearchFill; }
    OperatorRepository &operatorRepository() { return *m_operatorRepository; }
    AppRepository &appRepository() { return *m_appRepository; }
    VisitorRepository &visitorRepository() { return *m_visitorRepository; }
    WidgetRepository &widgetRepository() { return *m_widgetRepository; }
    ConnectionNotice &connectionNotice() { return m_connectionNotice; }
    InterfaceState &interfaceState() { return m_interfaceState; }
    StreamStatus &streamStatus() { return m_streamStatus; }
    ViListListeners &viListListeners() { return m_viListListeners; }
    // The conversation list's state holder in charge; a new one that loads replaces it.
    std::weak_ptr<ConvScreenBloc> &currentConvScreen() { return m_currentConvScreen; }
    // The open chat's state holder; opening another conversation closes it.
    std::weak_ptr<ChatScreenBloc> &currentChatScreen() { return m_currentChatScreen; }
    Envelope envelope() const { return Envelope(m_config.envelopeKey, m_config.envelopeIV); }

private:
    AppContext(Config config, StoreRecovery::Opened store);

    Config m_config;
    QString m_damagedStoreCopy;
    QString m_damagedJournalCopy; // made from the store before it moves into m_database
    bool m_storeChecked;
    std::unique_ptr<StoreOpenMark> m_storeOpenMark; // goes after the database: the close is then complete
    std::unique_ptr<SqliteDatabase> m_database;
    std::unique_ptr<PreferenceStore> m_preferences;
    std::unique_ptr<BoxStore> m_boxes;
    // One HTTP client per repository, as the service's clients have always been laid out.
    std::unique_ptr<HttpServiceClient> m_operatorClient;
    std::unique_ptr<HttpServiceClient> m_appClient;
    std::unique_ptr<HttpServiceClient> m_visitorClient;
    std::unique_ptr<HttpServiceClient> m_widgetClient;
    std::unique_ptr<OperatorRepository> m_operatorRepository;
    std::unique_ptr<AppRepository> m_appRepository;
    std::unique_ptr<VisitorRepository> m_visitorRepository;
    std::unique_ptr<WidgetRepository> m_widgetRepository;
    ConnectionNotice m_connectionNotice;
    InterfaceState m_interfaceState;
    StreamStatus m_streamStatus;
    ViListListeners m_viListListeners;
    // Goes first at the end: its thread writes to the store's file.
    std::unique_ptr<MessageSearchFill> m_messageSearchFill;
    std::weak_ptr<ConvScreenBloc> m_currentConvScreen;
    std::weak_ptr<ChatScreenBloc> m_currentChatScreen;
};

// The record layouts of the box store: Message 0, Visitor 1, QuickReply 2.
void registerRecordAdapters(BoxStore &boxes);

} // namespace nuvaro
