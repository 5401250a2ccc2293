#pragma once

namespace nuvaro {

class AppContext;
class OperatorRepository;
class VisitorRepository;
class WidgetRepository;

// The repositories that the screens' state holders work through; tests hand in ones over fakes.
struct ScreenRepositories {
    OperatorRepository &operators;
    WidgetRepository &widgets;
    VisitorRepository &visitors;

    static ScreenRepositories of(AppContext &context);
};

} // namespace nuvaro
