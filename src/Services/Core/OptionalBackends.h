#pragma once
// The optional back-ends present in this run, each under its full class name: it stands in for looking
// a class up in a module that may be missing from the application. Install(name) makes the registered
// class of that name present; Install(name, type) puts another class under the name (a module whose
// class of that name is something else). Main thread.
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Services::Core {

class OptionalBackends {
public:
    // False (and a logged error) when no class of that full name is registered.
    static bool Install(const std::string& fullName);
    static void Install(const std::string& fullName, const Engine::TypeInfo& type);
    static void Uninstall(const std::string& fullName);
    // The class installed under the name; null when none is.
    static const Engine::TypeInfo* Find(const std::string& fullName);
};

}  // namespace Services::Core
