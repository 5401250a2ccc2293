/*
 * Bundles references to an app context's repositories, so the context must outlive the bundle.
 */
#include "ui/screen_repositories.h"

#include "app/app_context.h"

namespace nuvaro {

ScreenRepositories ScreenRepositories::of(AppContext &context) {
    return {context.operatorRepository(), context.widgetRepository(), context.visitorRepository()};
}

} // namespace nuvaro
