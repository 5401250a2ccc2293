#include "app/app_context.h"

#include "data/source/message_adapter.h"
#include "data/source/quick_reply_adapter.h"
#include "data/source/visitor_adapter.h"

namespace nuvaro {

void registerRecordAdapters(BoxStore &boxes) {
    boxes.registerAdapter<Message>(std::make_shared<MessageAdapter>());
    boxes.registerAdapter<Visitor>(std::make_shared<VisitorAdapter>());
    boxes.registerAdapter<QuickReply>(std::make_shared<QuickReplyAdapter>());
}

AppContext::AppContext(Config config)
    : m_config(std::move(config))
    , m_database(std::make_unique<SqliteDatabase>(m_config.dataDir))
    , m_preferences(std::make_unique<PreferenceStore>(*m_database))
    , m_boxes(std::make_unique<BoxStore>(*m_database))
    , m_operatorRepository(std::make_unique<OperatorRepository>(*m_preferences))
    , m_appRepository(std::make_unique<AppRepository>(*m_preferences))
    , m_visitorRepository(std::make_unique<VisitorRepository>(*m_preferences, *m_boxes))
    , m_widgetRepository(std::make_unique<WidgetRepository>(*m_boxes)) {
    registerRecordAdapters(*m_boxes);
}

} // namespace nuvaro
