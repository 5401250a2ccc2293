/*
 * Fits the shared visitor form bloc to the offline form. OfflineModeNames is the template argument
 * that brings the event and state types, together with the static functions that move values
 * between those types and the draft.
 */
#pragma once

#include "ui/form_fields/visitor_form_bloc.h"
#include "ui/offline_mode/bloc/offline_mode_event.h"
#include "ui/offline_mode/bloc/offline_mode_state.h"

#include <memory>

namespace nuvaro {

class AppContext;

struct OfflineModeNames {
    using Event = OfflineModeScreenEvent;
    using State = OfflineModeScreenState;
    using GetData = OfflineModeGetData;
    using BoolChanged = OfflineModeBoolChanged;
    using MessageChanged = OfflineModeMessageChanged;
    using GoFieldScreen = OfflineModeGoFieldScreen;
    using FieldSave = OfflineModeFieldSave;
    using FieldCanceled = OfflineModeFieldCanceled;
    using SubmitData = OfflineModeSubmitData;
    using ShowData = OfflineModeShowData;
    using Field = OfflineModeField;
    using ClosePage = OfflineModeClosePage;

    // Names the config members for the message switch, the text and the fields. omShowWidget is
    // not among them, so applySwitches and showData reach it by its own name.
    static FormDraft::Keys keys();
    static void applySwitches(FormDraft &draft, const OfflineModeBoolChanged &changed);
    static OfflineModeShowData showData(const FormDraft &draft);
    static OfflineModeBoolChanged switchedFrom(const OfflineModeShowData &shown, bool showMessage);
};

// The message and form a widget shows visitors while no operator is there.
class OfflineModeScreenBloc : public VisitorFormBloc<OfflineModeNames> {
public:
    using VisitorFormBloc::VisitorFormBloc;
    static std::shared_ptr<OfflineModeScreenBloc> create(AppContext &context);
};

} // namespace nuvaro
