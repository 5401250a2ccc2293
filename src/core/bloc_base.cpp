/*
 * Sends one failure to the log, to the notice while that exists, and to listeners of failed().
 */
#include "core/bloc_base.h"

#include "core/connection_notice.h"
#include "core/log_categories.h"

namespace nuvaro {

BlocBase::BlocBase(ConnectionNotice *notice)
    : m_notice(notice) {}

void BlocBase::reportFailure(const std::exception &error) const {
    qCWarning(lcBloc).noquote() << metaObject()->className() << "handler failed:" << error.what();
    if (m_notice) m_notice->report(QString::fromUtf8(error.what()));
    // Signals are non-const members, so this const method needs the cast.
    Q_EMIT const_cast<BlocBase *>(this)->failed(QString::fromUtf8(error.what()));
}

} // namespace nuvaro
