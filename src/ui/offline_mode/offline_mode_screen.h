#pragma once

#include "ui/form_fields/visitor_form_screen_of.h"
#include "ui/offline_mode/bloc/offline_mode_screen_bloc.h"

namespace nuvaro {

// The message and form a widget shows visitors while no operator is there.
class OfflineModeScreen : public VisitorFormScreenOf<OfflineModeNames, OfflineModeScreenBloc> {
    Q_OBJECT
public:
    OfflineModeScreen(UiContext &context, Setup setup, QWidget *parent = nullptr, bool load = true);
};

} // namespace nuvaro
