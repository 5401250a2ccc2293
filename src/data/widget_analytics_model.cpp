#include "data/widget_analytics_model.h"

#include "data/analytics_fields.h"

namespace nuvaro {

using analytics_fields::strictInteger;

WidgetAnalyticsModel WidgetAnalyticsModel::fromJson(const Json &object) {
    if (!object.is_object()) throw RecordError(QStringLiteral("data"), QStringLiteral("not an object"));
    WidgetAnalyticsModel model;
    model.startTime = json::requireText(object, "startTime");
    model.endTime = json::requireText(object, "endTime");
    model.ps = json::requireText(object, "ps");
    model.mnv = strictInteger(object, "mnv");
    model.vc = strictInteger(object, "vc");
    model.vnc = strictInteger(object, "vnc");
    model.anv = strictInteger(object, "anv");
    model.ac = strictInteger(object, "ac");
    model.mtr = strictInteger(object, "mtr");
    model.mtc = strictInteger(object, "mtc");
    model.cs = strictInteger(object, "cs");
    model.cr = strictInteger(object, "cr");
    model.am = strictInteger(object, "am");
    return model;
}

Json WidgetAnalyticsModel::toJson() const {
    Json object = Json::object();
    object["startTime"] = startTime;
    object["endTime"] = endTime;
    object["ps"] = ps;
    object["mnv"] = mnv;
    object["vc"] = vc;
    object["vnc"] = vnc;
    object["anv"] = anv;
    object["ac"] = ac;
    object["mtr"] = mtr;
    object["mtc"] = mtc;
    object["cs"] = cs;
    object["cr"] = cr;
    object["am"] = am;
    return object;
}

} // namespace nuvaro
