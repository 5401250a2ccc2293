#pragma once

#include "ui/mail/bloc/mail_screen_event.h"
#include "ui/mail/bloc/mail_screen_state.h"
#include "ui/widget_values_bloc.h"

#include <memory>

namespace nuvaro {

class AppContext;

struct MailScreenNames {
    using Event = MailScreenEvent;
    using State = MailScreenState;
    using LoadRequest = MailScreenLoadRequest;
    using Set = MailScreenSet;
    using Initial = MailScreenInitial;
    using Loaded = MailScreenLoaded;
    using LoadFailed = MailScreenLoadFailed;

    static MailScreenLoaded read(const WiConfig &config);
    static void write(WiConfig &config, const MailScreenSet &values);
};

// Whether the service mails a visitor who went offline that an answer waits, and that mail's title and text.
class MailScreenBloc : public WidgetValuesBloc<MailScreenNames> {
public:
    using WidgetValuesBloc::WidgetValuesBloc;
    static std::shared_ptr<MailScreenBloc> create(AppContext &context, MWidget widget);
};

} // namespace nuvaro
