#pragma once
// Marks where a system class would like to run: an order number, or another system class and a delta
// from it. Declared on a class's registration (`.Attribute(SystemExecutionOrderAttribute(10))`); nothing
// reads it: the runner's array is the only order.
#include <optional>
#include <typeindex>

namespace Patterns::ECS {

class SystemExecutionOrderAttribute {
public:
    explicit SystemExecutionOrderAttribute(int order) : Order(order) {}
    SystemExecutionOrderAttribute(std::type_index system, int delta) : System(system), Delta(delta) {}

    int Order = 0;
    std::optional<std::type_index> System;
    int Delta = 0;
};

}  // namespace Patterns::ECS
