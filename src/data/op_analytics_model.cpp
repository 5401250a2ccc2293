/*
 * Converts one operator's figures for a range of days to and from JSON, with a single table of
 * names and member pointers driving both directions.
 */
#include "data/op_analytics_model.h"

#include "data/analytics_fields.h"

namespace nuvaro {
namespace {

using M = OpAnalyticsModel;

// Reading and writing both walk this table, so a member added to the struct needs a row here or it
// is neither read nor written. The texts are the JSON names and must match the service's spelling.
const analytics_fields::Field<M> kFields[] = {{"startTime", &M::startTime},
                                              {"endTime", &M::endTime},
                                              {"ppr", &M::ppr},
                                              {"at", &M::at},
                                              {"mtpd", &M::mtpd},
                                              {"ps", &M::ps},
                                              {"ac", &M::ac},
                                              {"mtr", &M::mtr},
                                              {"mtc", &M::mtc},
                                              {"cs", &M::cs},
                                              {"cr", &M::cr},
                                              {"am", &M::am}};

} // namespace

OpAnalyticsModel OpAnalyticsModel::fromJson(const Json &object) {
    return analytics_fields::read<M>(object, kFields);
}

Json OpAnalyticsModel::toJson() const {
    return analytics_fields::write<M>(*this, kFields);
}

} // namespace nuvaro
