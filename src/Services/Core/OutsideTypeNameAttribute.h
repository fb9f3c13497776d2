#pragma once
// External names of classes, used by configuration (see OutsideClassNameLibrary).
#include <string>
#include <utility>

namespace Services::Core {

struct OutsideTypeNameAttribute {
    explicit OutsideTypeNameAttribute(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

}  // namespace Services::Core
