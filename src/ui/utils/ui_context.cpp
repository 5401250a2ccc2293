/*
 * Keeps references to the three objects it is given, which must outlive it, and creates the
 * picture cache that it owns.
 */
#include "ui/utils/ui_context.h"

#include "ui/utils/picture_cache.h"

namespace nuvaro {

UiContext::UiContext(AppContext &app, const AppLocalizations &texts, FocusRegistry &focus)
    : m_app(app)
    , m_texts(texts)
    , m_focus(focus)
    , m_pictures(std::make_unique<PictureCache>()) {}

// Defined here because unique_ptr needs the complete PictureCache to delete it, and the header
// only declares that class.
UiContext::~UiContext() = default;

} // namespace nuvaro
