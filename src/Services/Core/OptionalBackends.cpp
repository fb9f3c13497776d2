/*
 * Keeps one program-wide map from full class name to type, which Find reads to tell whether a
 * back-end is present. One Install form resolves the name through the type registry; the other
 * stores the given type under any name, unchecked.
 */
#include "Services/Core/OptionalBackends.h"

#include <map>

#include "engine/log/Debug.h"

namespace Services::Core {

namespace {
std::map<std::string, const Engine::TypeInfo*>& Installed() {
    static std::map<std::string, const Engine::TypeInfo*> types;
    return types;
}
}  // namespace

bool OptionalBackends::Install(const std::string& fullName) {
    const Engine::TypeInfo* type = Engine::TypeRegistry::FindByFullName(fullName);
    if (!type) {
        Engine::Debug::LogError("[OptionalBackends] No class " + fullName + " to install");
        return false;
    }
    // A failed lookup returns before this, so an earlier entry under the name survives; a repeated
    // install replaces it.
    Installed()[fullName] = type;
    return true;
}

void OptionalBackends::Install(const std::string& fullName, const Engine::TypeInfo& type) {
    // Only the address is kept, so the type object must outlive the entry.
    Installed()[fullName] = &type;
}

void OptionalBackends::Uninstall(const std::string& fullName) { Installed().erase(fullName); }

const Engine::TypeInfo* OptionalBackends::Find(const std::string& fullName) {
    auto it = Installed().find(fullName);
    return it == Installed().end() ? nullptr : it->second;
}

}  // namespace Services::Core
