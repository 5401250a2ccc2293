#pragma once

#include "data/source/app_sp_data_source.h"

namespace nuvaro {

// The operator's app settings, and the dark-mode switch kept on this machine.
class AppRepository {
public:
    explicit AppRepository(PreferenceStore &preferences)
        : m_sp(preferences) {}

    bool dark() const { return m_sp.dark(); }
    bool dark(bool value) { return m_sp.dark(value); }

private:
    AppSpDataSource m_sp;
};

} // namespace nuvaro
