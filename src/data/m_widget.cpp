#include "data/m_widget.h"

namespace nuvaro {

MWidget MWidget::fromJson(const Json &object) {
    json::requireText(object, "id");
    MWidget widget;
    widget.au = json::requireText(object, "au");
    widget.name = json::requireText(object, "name");
    widget.title = json::requireText(object, "title");
    widget.content = json::requireText(object, "content");
    const Json &config = json::requireMember(object, "config");
    // The service stores the configuration as a JSON text; an embedded object is read the same way.
    widget.config =
        WiConfig::validateFromString(config.is_string() ? json::text(config) : json::dump(config));
    return widget;
}

} // namespace nuvaro
