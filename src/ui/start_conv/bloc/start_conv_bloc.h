/*
 * Binds the generic VisitorFormBloc to the pre-chat form. StartConvNames is its compile-time
 * argument: it maps common names such as Event, State and ShowData to this form's types and adds
 * static functions for the parts that differ. StartConvBloc inherits the constructors and adds
 * only a factory.
 */
#pragma once

#include "ui/form_fields/visitor_form_bloc.h"
#include "ui/start_conv/bloc/start_conv_event.h"
#include "ui/start_conv/bloc/start_conv_state.h"

#include <memory>

namespace nuvaro {

class AppContext;

struct StartConvNames {
    using Event = StartConvEvent;
    using State = StartConvState;
    using GetData = StartConvGetData;
    using BoolChanged = StartConvBoolChanged;
    using MessageChanged = StartConvMessageChanged;
    using GoFieldScreen = StartConvGoFieldScreen;
    using FieldSave = StartConvFieldSave;
    using FieldCanceled = StartConvFieldCanceled;
    using SubmitData = StartConvSubmitData;
    using ShowData = StartConvShowData;
    using Field = StartConvField;
    using ClosePage = StartConvClosePage;

    // Pointers to WiConfig members, in the order switch, message, fields.
    static FormDraft::Keys keys();
    static void applySwitches(FormDraft &draft, const StartConvBoolChanged &changed);
    static StartConvShowData showData(const FormDraft &draft);
    static StartConvBoolChanged switchedFrom(const StartConvShowData &shown, bool showMessage);
};

// The message and form a widget shows visitors before a chat starts.
class StartConvBloc : public VisitorFormBloc<StartConvNames> {
public:
    using VisitorFormBloc::VisitorFormBloc;
    // The bloc keeps references into the context through its repositories, so the context must
    // outlive it.
    static std::shared_ptr<StartConvBloc> create(AppContext &context);
};

} // namespace nuvaro
