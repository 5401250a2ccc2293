#pragma once

#include "data/repository/app_repository.h"
#include "data/repository/operator_repository.h"
#include "data/repository/visitor_repository.h"
#include "data/repository/widget_repository.h"
#include "support/fake_service_client.h"
#include "support/store_fixture.h"

namespace nuvaro::test {

// The four repositories over one fresh store and one fake service, in the operator mode.
struct FakeRepositories {
    StoreFixture store;
    FakeServiceClient client;
    OperatorRepository operators{*store.preferences, client};
    AppRepository app{*store.preferences, client};
    VisitorRepository visitors{*store.preferences, *store.boxes, client};
    WidgetRepository widgets{*store.boxes, client};

    FakeRepositories() { store.preferences->setString(QStringLiteral("mode"), QStringLiteral("op")); }
};

} // namespace nuvaro::test
