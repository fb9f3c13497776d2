#pragma once
// Maps the outside names given to classes with OutsideTypeNameAttribute to the classes and back.
// Built once, at first use, from every registered type in registration order; a later class with
// the same outside name replaces the earlier one.
#include <stdexcept>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Services::Core {

class OutsideClassNameLibrary {
public:
    // A type without an outside name is a missing-key error (std::out_of_range).
    static const std::string& GetOutsideName(const Engine::TypeInfo& type);
    static bool TryGetOutsideName(const Engine::TypeInfo& type, std::string& name);
    // A name without a registered type is a missing-key error (std::out_of_range).
    static const Engine::TypeInfo& GetType(const std::string& name);
    static bool TryGetType(const std::string& name, const Engine::TypeInfo*& type);
};

}  // namespace Services::Core
