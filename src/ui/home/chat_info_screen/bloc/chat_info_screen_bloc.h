#pragma once

#include "core/bloc.h"
#include "ui/home/chat_info_screen/bloc/chat_info_screen_event.h"
#include "ui/home/chat_info_screen/bloc/chat_info_screen_state.h"
#include "ui/screen_repositories.h"

#include <memory>

namespace nuvaro {

class AppContext;

// What is known about the visitor of the open conversation: the editable name, phone and mail, the visit
// statistics on demand, the place of the visitor's address, the visitor's rating and the tags.
class ChatInfoScreenBloc : public Bloc<ChatInfoScreenEvent, ChatInfoScreenState> {
public:
    using Repositories = ScreenRepositories;

    explicit ChatInfoScreenBloc(Repositories repositories, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<ChatInfoScreenBloc> create(AppContext &context);

    // A visitor's "tags" text as a list; a text that is not a JSON list of texts reads as no tags.
    static QStringList decodeTags(const QString &tags);
    static QString encodeTags(const QStringList &tags);

protected:
    QCoro::Task<> handle(ChatInfoScreenEvent event) override;

private:
    void pageInitial(Visitor visitor);
    QCoro::Task<> loadStatics(QString opAu);
    QCoro::Task<> loadPlaceAndRate(QString opAu, QString visitorAu);
    QCoro::Task<> updateVisitorData(ChatInfoScreenUpdateVisitorData data);
    QCoro::Task<> storeTags(QStringList tags);
    bool stillShowing(const QString &visitorAu) const { return m_load.visitor.au == visitorAu; }
    void show() { emitState(m_load); }

    Repositories m_repositories;
    ChatInfoScreenLoad m_load;
    bool m_hasVisitor = false;
    // The tag list the service last took; a refused store puts it back.
    QString m_storedTags;
    int m_tagStores = 0;
    int m_storedOrder = 0;
};

} // namespace nuvaro
