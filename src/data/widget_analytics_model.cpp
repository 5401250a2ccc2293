/*
 * Maps the statistics record to and from JSON through one table of names and member pointers. Both
 * directions hand that table to the shared analytics_fields helpers, so reading and writing cannot
 * drift apart in their names.
 */
#include "data/widget_analytics_model.h"

#include "data/analytics_fields.h"

namespace nuvaro {
namespace {

using M = WidgetAnalyticsModel;

// A member added to the struct needs a row here too, or it is neither read nor written. Rows mix
// text and integer members; the type of the pointed-to member decides which.
const analytics_fields::Field<M> kFields[] = {{"startTime", &M::startTime},
                                              {"endTime", &M::endTime},
                                              {"ps", &M::ps},
                                              {"mnv", &M::mnv},
                                              {"vc", &M::vc},
                                              {"vnc", &M::vnc},
                                              {"anv", &M::anv},
                                              {"ac", &M::ac},
                                              {"mtr", &M::mtr},
                                              {"mtc", &M::mtc},
                                              {"cs", &M::cs},
                                              {"cr", &M::cr},
                                              {"am", &M::am}};

} // namespace

WidgetAnalyticsModel WidgetAnalyticsModel::fromJson(const Json &object) {
    return analytics_fields::read<M>(object, kFields);
}

Json WidgetAnalyticsModel::toJson() const {
    return analytics_fields::write<M>(*this, kFields);
}

} // namespace nuvaro
