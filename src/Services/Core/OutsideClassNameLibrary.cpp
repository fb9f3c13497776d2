/*
 * Translates between registered types and the outside names their attributes give them. Both
 * directions are filled by one scan of the type registry, run at the first lookup and kept from
 * then on. The Get forms throw on a miss, while the Try forms report it through their result.
 */
#include "Services/Core/OutsideClassNameLibrary.h"

#include <map>
#include <unordered_map>

#include "Services/Core/OutsideTypeNameAttribute.h"

namespace Services::Core {

namespace {
struct Library {
    std::map<std::string, const Engine::TypeInfo*> byName;
    std::unordered_map<const Engine::TypeInfo*, std::string> byType;
};

const Library& Get() {
    // Built once: a type registered after the first lookup is not found, so registration must be
    // complete by then.
    static const Library library = [] {
        Library l;
        for (auto* type : Engine::TypeRegistry::All()) {
            auto* attribute = type->GetAttribute<OutsideTypeNameAttribute>();
            if (!attribute) continue;
            // On a shared outside name the later type wins here, while byType keeps both: if A and
            // then B are named X, GetType gives B, yet A still translates to X.
            l.byName[attribute->Name] = type;
            l.byType[type] = attribute->Name;
        }
        return l;
    }();
    return library;
}
}  // namespace

const std::string& OutsideClassNameLibrary::GetOutsideName(const Engine::TypeInfo& type) {
    auto& l = Get();
    auto it = l.byType.find(&type);
    if (it == l.byType.end()) throw std::out_of_range("No outside name for " + type.FullName());
    return it->second;
}

bool OutsideClassNameLibrary::TryGetOutsideName(const Engine::TypeInfo& type, std::string& name) {
    auto& l = Get();
    auto it = l.byType.find(&type);
    if (it == l.byType.end()) return false;
    // Written only on a hit; a miss leaves the caller's text as it was, whereas TryGetType sets
    // its output to null.
    name = it->second;
    return true;
}

const Engine::TypeInfo& OutsideClassNameLibrary::GetType(const std::string& name) {
    auto& l = Get();
    auto it = l.byName.find(name);
    if (it == l.byName.end()) throw std::out_of_range("No type with the outside name " + name);
    return *it->second;
}

bool OutsideClassNameLibrary::TryGetType(const std::string& name, const Engine::TypeInfo*& type) {
    auto& l = Get();
    auto it = l.byName.find(name);
    type = it == l.byName.end() ? nullptr : it->second;
    return type != nullptr;
}

}  // namespace Services::Core
