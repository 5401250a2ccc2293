#pragma once

namespace nuvaro {

class OperatorRepository;
class VisitorRepository;
class WidgetRepository;

// The repositories that the inbox's state holders work through.
struct InboxRepositories {
    OperatorRepository &operators;
    WidgetRepository &widgets;
    VisitorRepository &visitors;
};

} // namespace nuvaro
