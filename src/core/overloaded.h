#pragma once

namespace nuvaro {

// Several handlers in one visitor, for std::visit over the states and events of a state holder.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace nuvaro
