/*
 * Answers type queries by scanning the type registry and returning pointers to its entries; when
 * nothing matches the list is empty.
 */
#include "Architecture/Core/Controller/AppDomainExtension.h"

namespace Architecture::Core::Controller {

std::vector<const Engine::TypeInfo*> AppDomainExtension::GetBasedTypes(std::type_index targetType) {
    std::vector<const Engine::TypeInfo*> out;
    for (const std::string& module : Engine::TypeRegistry::Modules())
        for (const Engine::TypeInfo* t : GetBasedTypes(targetType, module)) out.push_back(t);
    return out;
}

// The target is left out by the explicit comparison. Whether a type can be created is not checked,
// so a caller that wants to build the results has to test CanCreate itself.
std::vector<const Engine::TypeInfo*> AppDomainExtension::GetBasedTypes(std::type_index targetType,
                                                                       std::string_view module) {
    std::vector<const Engine::TypeInfo*> out;
    for (const Engine::TypeInfo* t : Engine::TypeRegistry::ModuleTypes(module))
        if (t->Type() != targetType && t->IsA(targetType)) out.push_back(t);
    return out;
}

// Simple names can repeat across namespaces, hence a list: "Model" would match both A.Model and
// B.Model.
std::vector<const Engine::TypeInfo*> AppDomainExtension::TypeByName(std::string_view typeName) {
    std::vector<const Engine::TypeInfo*> out;
    for (const Engine::TypeInfo* t : Engine::TypeRegistry::All())
        if (t->Name() == typeName) out.push_back(t);
    return out;
}

}  // namespace Architecture::Core::Controller
