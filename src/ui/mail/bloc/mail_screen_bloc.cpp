/*
 * Carries the mail settings between a WiConfig and the screen's own value types, and builds the
 * state holder from the repositories of the context.
 */
#include "ui/mail/bloc/mail_screen_bloc.h"

#include "app/app_context.h"

namespace nuvaro {

MailScreenLoaded MailScreenNames::read(const WiConfig &config) {
    MailScreenLoaded loaded;
    loaded.on = config.mail;
    loaded.title = config.mailTitle;
    loaded.text = config.mailContent;
    return loaded;
}

// Overwrites the three mail values only; the rest of config stays as it was passed in.
void MailScreenNames::write(WiConfig &config, const MailScreenSet &values) {
    config.mail = values.on;
    config.mailTitle = values.title;
    config.mailContent = values.text;
}

std::shared_ptr<MailScreenBloc> MailScreenBloc::create(AppContext &context, MWidget widget) {
    return std::make_shared<MailScreenBloc>(ScreenRepositories::of(context), std::move(widget),
                                            &context.connectionNotice());
}

} // namespace nuvaro
