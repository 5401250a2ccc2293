/*
 * Calls the scene factory of each family in a fixed order and moves the results into one list, so
 * the order of the array is the order of rendering.
 */
#include "gallery.h"

namespace nuvaro {

std::vector<Scene> everyScene() {
    std::vector<Scene> scenes;
    for (auto *family : {&allScenes, &inboxScenes, &chatScenes, &infoScenes, &settingsScenes,
                         &workingHoursScenes, &teamScenes, &formScenes, &automationScenes, &helpCenterScenes,
                         &botScenes, &analyticsScenes, &accountScenes, &dialogScenes, &historySearchScenes}) {
        // The vector returned by the call lives until the inner loop ends, so its scenes can be
        // moved from.
        for (Scene &scene : (*family)())
            scenes.push_back(std::move(scene));
    }
    return scenes;
}

} // namespace nuvaro
