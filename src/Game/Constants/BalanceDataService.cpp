/*
 * Answers from the type registry what the record templates need to know about a class.
 */
#include "Game/Constants/BalanceDataService.h"

#include "engine/sql/TableMapping.h"

namespace Game::Constants {

bool BalanceDataService::HasIdProperty(const std::type_info& type) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
    // An unregistered class counts as having no id, so `ConvertTable` gives null instead of
    // assembling it.
    if (!info) return false;
    const Engine::FieldInfo* id = info->FindField("Id");
    return id && id->IsPublic();
}

std::string BalanceDataService::TypeName(const std::type_info& type) {
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type)) return info->Name();
    return Engine::Sql::detail::SimpleTypeName(type);
}

}  // namespace Game::Constants
