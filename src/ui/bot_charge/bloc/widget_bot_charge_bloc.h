#pragma once

#include "core/bloc.h"
#include "data/m_widget.h"
#include "ui/bot_charge/bloc/widget_bot_charge_event.h"
#include "ui/bot_charge/bloc/widget_bot_charge_state.h"
#include "ui/screen_repositories.h"

#include <memory>

namespace nuvaro {

class AppContext;

// A widget's AI credit: what remains, the orders made for it, and new orders. An order is an unpaid
// invoice of the service; it is paid on the service's page.
class WidgetBotChargeBloc : public Bloc<WidgetBotChargeEvent, WidgetBotChargeState> {
public:
    using Repositories = ScreenRepositories;

    WidgetBotChargeBloc(Repositories repositories, MWidget widget, ConnectionNotice *notice = nullptr);
    static std::shared_ptr<WidgetBotChargeBloc> create(AppContext &context, MWidget widget);

    // The order's unit price: a tenth of the dollar price, the remainder dropped.
    static qint64 unitPrice(qint64 dollarPrice) { return dollarPrice / 10; }

protected:
    QCoro::Task<> handle(WidgetBotChargeEvent event) override;

private:
    QCoro::Task<> loadAll();
    QCoro::Task<> addInvoice(Invoice invoice);

    Repositories m_repositories;
    MWidget m_widget;
};

} // namespace nuvaro
