/*
 * Builds the objects the application runs on and takes them down again. Both public constructors
 * open the store first and hand the result to a private one, which replays the journal, then
 * builds preferences and boxes over the database, one service client for each repository, and the
 * repositories on top. Members are initialised in the header's declaration order, so an
 * initialiser may use only members declared above its own. Closing runs the other way:
 * keepHeldWrites needs the database still open, and the destructor aborts the clients before the
 * members go.
 */
#include "app/app_context.h"

#include "app/service_outcome_notice.h"

#include "data/source/held_writes_journal.h"
#include "data/source/message_search_fill.h"
#include "data/source/message_adapter.h"
#include "data/source/quick_reply_adapter.h"
#include "data/source/visitor_adapter.h"

namespace nuvaro {

void registerRecordAdapters(BoxStore &boxes) {
    boxes.registerAdapter<Message>(std::make_shared<MessageAdapter>());
    boxes.registerAdapter<Visitor>(std::make_shared<VisitorAdapter>());
    boxes.registerAdapter<QuickReply>(std::make_shared<QuickReplyAdapter>());
}

namespace {

std::unique_ptr<HttpServiceClient> makeClient(const Config &config) {
    return std::make_unique<HttpServiceClient>(config.serviceBaseAddress,
                                               Envelope(config.envelopeKey, config.envelopeIV));
}

} // namespace

// Work still waiting on the service ends while everything it may touch on the way out is still here.
AppContext::~AppContext() {
    for (HttpServiceClient *client :
         {m_operatorClient.get(), m_appClient.get(), m_visitorClient.get(), m_widgetClient.get()})
        client->abortAll();
}

bool AppContext::keepHeldWrites() {
    return HeldWritesJournal::keepAtClose(*m_database, m_config.dataDir);
}

// config is copied into the delegated call, not moved: the order in which arguments are evaluated
// is not fixed, and a move could empty dataDir before open reads it.
AppContext::AppContext(Config config)
    : AppContext(config, StoreRecovery::open(config.dataDir, registerRecordAdapters)) {}

AppContext::AppContext(Config config, StoreRecovery::Check check)
    : AppContext(config, StoreRecovery::open(config.dataDir, registerRecordAdapters, check)) {}

// The replay needs store.database, so it must run before that pointer moves into m_database. The
// declaration order in the header guarantees this, not the order of this list. From m_config on,
// read the member: the parameter has been moved from.
AppContext::AppContext(Config config, StoreRecovery::Opened store)
    : m_config(std::move(config))
    , m_damagedStoreCopy(std::move(store.damagedCopy))
    // Before anything reads the store: what the last run could not write at its close is in it first.
    , m_damagedJournalCopy(HeldWritesJournal::replay(*store.database, m_config.dataDir).damagedCopy)
    , m_storeChecked(store.checked)
    , m_storeOpenMark(std::move(store.openMark))
    , m_database(std::move(store.database))
    , m_preferences(std::make_unique<PreferenceStore>(*m_database))
    , m_boxes(std::make_unique<BoxStore>(*m_database))
    , m_operatorClient(makeClient(m_config))
    , m_appClient(makeClient(m_config))
    , m_visitorClient(makeClient(m_config))
    , m_widgetClient(makeClient(m_config))
    , m_operatorRepository(std::make_unique<OperatorRepository>(*m_preferences, *m_operatorClient))
    , m_appRepository(std::make_unique<AppRepository>(*m_preferences, *m_appClient))
    , m_visitorRepository(std::make_unique<VisitorRepository>(*m_preferences, *m_boxes, *m_visitorClient))
    , m_widgetRepository(std::make_unique<WidgetRepository>(*m_boxes, *m_widgetClient)) {
    registerRecordAdapters(*m_boxes);
    m_messageSearchFill = std::make_unique<MessageSearchFill>(m_database->path());
    for (HttpServiceClient *client :
         {m_operatorClient.get(), m_appClient.get(), m_visitorClient.get(), m_widgetClient.get()})
        reportServiceOutcomes(*client, m_connectionNotice);
}

} // namespace nuvaro
