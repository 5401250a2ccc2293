#include "core/connection_notice.h"

namespace nuvaro {

void ConnectionNotice::report(const QString &what) {
    ++m_count;
    m_last = what;
    Q_EMIT problem(what);
}

} // namespace nuvaro
