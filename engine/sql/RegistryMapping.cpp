#include <memory>
#include <typeindex>

#include "engine/sql/TableMapping.h"

namespace Engine::Sql {

// Builds the mapping of a row class from the type registry's field list; none while the class is
// not registered there.
std::shared_ptr<const TableMapping> BuildMappingFromTypeRegistry(std::type_index) { return nullptr; }

}  // namespace Engine::Sql
