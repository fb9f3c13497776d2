#pragma once
// The analytics view of one bus message type, found by its outside type name: its public fields and
// then its public properties (in declaration order, base classes first), each under its parameter
// name (see ParameterNameAttribute).
#include <string>
#include <utility>
#include <vector>

#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

struct EventModel {
    using Member = std::pair<std::string, const Engine::FieldInfo*>;  // parameter name, member

    std::string Name;  // the outside type name
    const Engine::TypeInfo* Type = nullptr;
    std::vector<Member> FieldInfos;
    std::vector<Member> PropertyInfos;

    // Throws std::out_of_range for a name no registered type carries.
    static EventModel Create(const std::string& outsideName);
};

}  // namespace Services::ConcreteServices::Analytics
