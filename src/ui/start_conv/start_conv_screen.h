#pragma once

#include "ui/form_fields/visitor_form_screen_of.h"
#include "ui/start_conv/bloc/start_conv_bloc.h"

namespace nuvaro {

// The message and form a widget shows visitors before a chat starts.
class StartConvScreen : public VisitorFormScreenOf<StartConvNames, StartConvBloc> {
    Q_OBJECT
public:
    StartConvScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
};

} // namespace nuvaro
