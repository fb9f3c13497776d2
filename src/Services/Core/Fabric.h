#pragma once
// Creates one object of every registered concrete, non-template class assignable to T, in
// registration order (the program's module order, then declaration order), through each class's
// parameterless constructor.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/types/TypeRegistry.h"

namespace Services::Core {

// Marks a registered class that is an instance of a class template: Fabric never creates it.
struct GenericTypeAttribute {};

class Fabric {
public:
    template <class T>
    static std::vector<std::shared_ptr<T>> CreateAllInherited(std::vector<std::shared_ptr<T>>* buffer = nullptr) {
        std::vector<std::shared_ptr<T>> local;
        auto& out = buffer ? *buffer : local;
        for (auto* type : Engine::TypeRegistry::ConcreteTypesAssignableTo<T>()) {
            if (type->template HasAttribute<GenericTypeAttribute>()) continue;
            if (auto object = Engine::TypeRegistry::CreateAs<T>(*type)) out.push_back(std::move(object));
        }
        return buffer ? *buffer : local;
    }
    // The same within one module (a root namespace of the registry; BaseExt::GetTypesSafe).
    template <class T>
    static std::vector<std::shared_ptr<T>> CreateAllInherited(std::string_view module,
                                                              std::vector<std::shared_ptr<T>>* buffer = nullptr) {
        std::vector<std::shared_ptr<T>> local;
        auto& out = buffer ? *buffer : local;
        for (auto* type : Engine::TypeRegistry::ModuleTypes(module)) {
            if (!type->IsConcreteClass() || !type->template IsA<T>() ||
                type->template HasAttribute<GenericTypeAttribute>())
                continue;
            if (auto object = Engine::TypeRegistry::CreateAs<T>(*type)) out.push_back(std::move(object));
        }
        return buffer ? *buffer : local;
    }
    // Untyped form: objects of every qualifying class for a registered type.
    static std::vector<std::shared_ptr<void>> CreateAllInherited(const Engine::TypeInfo& type) {
        std::vector<std::shared_ptr<void>> out;
        for (auto* t : Engine::TypeRegistry::ConcreteTypesAssignableTo(type.Type())) {
            if (t->HasAttribute<GenericTypeAttribute>() || !t->CanCreate()) continue;
            if (auto object = t->Create()) out.push_back(std::move(object));
        }
        return out;
    }
};

}  // namespace Services::Core
