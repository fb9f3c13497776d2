#pragma once
// Mark of a bus message's field or property (given with TypeBuilder::With): IsIgnored leaves the
// member out of aggregated analytics events; a non-blank Name is the parameter's name instead of the
// member's.
#include <string>
#include <utility>

namespace Services::ConcreteServices::Analytics {

struct ParameterNameAttribute {
    ParameterNameAttribute(std::string name, bool isIgnored) : Name(std::move(name)), IsIgnored(isIgnored) {}
    std::string Name;
    bool IsIgnored = false;
};

}  // namespace Services::ConcreteServices::Analytics
