/*
 * Reads a membership from JSON; "id" is required but not kept, and the operator is read only when
 * present.
 */
#include "data/di.h"

namespace nuvaro {

Di Di::fromJson(const Json &object) {
    json::requireText(object, "id");
    Di di;
    di.au = json::requireText(object, "au");
    di.grade = json::requireText(object, "grade");
    di.opAu = json::requireText(object, "op-au");
    if (json::has(object, "op-obj")) di.op = Operator::fromJson(json::requireObject(object, "op-obj"));
    return di;
}

} // namespace nuvaro
