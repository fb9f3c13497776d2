/*
 * Scans the type registry anew on each call and keeps the concrete classes in the order they are
 * met.
 */
#include "Services/Core/FromAssemlbiesServiceControllerSettings.h"

namespace Services::Core {

std::vector<const Engine::TypeInfo*> FromAssemlbiesServiceControllerSettings::ServiceControllerTypes() const {
    std::vector<const Engine::TypeInfo*> out;
    for (auto* t : Engine::TypeRegistry::All())
        if (t->IsConcreteClass()) out.push_back(t);
    return out;
}

}  // namespace Services::Core
