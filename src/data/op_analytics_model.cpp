#include "data/op_analytics_model.h"

#include "data/analytics_fields.h"

namespace nuvaro {

using analytics_fields::strictInteger;

OpAnalyticsModel OpAnalyticsModel::fromJson(const Json &object) {
    if (!object.is_object()) throw RecordError(QStringLiteral("data"), QStringLiteral("not an object"));
    OpAnalyticsModel model;
    model.startTime = json::requireText(object, "startTime");
    model.endTime = json::requireText(object, "endTime");
    model.ppr = strictInteger(object, "ppr");
    model.at = strictInteger(object, "at");
    model.mtpd = strictInteger(object, "mtpd");
    model.ps = json::requireText(object, "ps");
    model.ac = strictInteger(object, "ac");
    model.mtr = strictInteger(object, "mtr");
    model.mtc = strictInteger(object, "mtc");
    model.cs = strictInteger(object, "cs");
    model.cr = strictInteger(object, "cr");
    model.am = strictInteger(object, "am");
    return model;
}

Json OpAnalyticsModel::toJson() const {
    Json object = Json::object();
    object["startTime"] = startTime;
    object["endTime"] = endTime;
    object["ppr"] = ppr;
    object["at"] = at;
    object["mtpd"] = mtpd;
    object["ps"] = ps;
    object["ac"] = ac;
    object["mtr"] = mtr;
    object["mtc"] = mtc;
    object["cs"] = cs;
    object["cr"] = cr;
    object["am"] = am;
    return object;
}

} // namespace nuvaro
