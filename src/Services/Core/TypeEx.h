#pragma once
// Queries over every registered type of every module, read afresh on each call. Nothing in the game
// calls them. (The registry records no member functions, so there is no query for types whose
// methods carry an attribute.)
#include <vector>

#include "Architecture/Core/Controller/AppDomainExtension.h"
#include "Services/Core/BaseExt.h"

namespace Services::Core {

class TypeEx {
public:
    // Module by module in module order, each module's types in registration order.
    static std::vector<const Engine::TypeInfo*> AllTypes() {
        std::vector<const Engine::TypeInfo*> out;
        for (const std::string& module : Engine::TypeRegistry::Modules())
            for (const Engine::TypeInfo* t : BaseExt::GetTypesSafe(module)) out.push_back(t);
        return out;
    }
    // The types assignable to T, except T itself.
    template <class T>
    static std::vector<const Engine::TypeInfo*> GetTypesDerivedFrom() {
        return Architecture::Core::Controller::AppDomainExtension::GetBasedTypes<T>();
    }
    // The types that carry an attribute of class A themselves.
    template <class A>
    static std::vector<const Engine::TypeInfo*> GetTypesWithAttribute() {
        std::vector<const Engine::TypeInfo*> out;
        for (const Engine::TypeInfo* t : AllTypes())
            if (t->HasAttribute<A>()) out.push_back(t);
        return out;
    }
};

}  // namespace Services::Core
