/*
 * Reads a module's types and turns a standard exception into an empty list, so callers cannot tell
 * failure from no types.
 */
#include "Services/Core/BaseExt.h"

#include <exception>

namespace Services::Core {

std::vector<const Engine::TypeInfo*> BaseExt::GetTypesSafe(std::string_view module) noexcept {
    try {
        return Engine::TypeRegistry::ModuleTypes(module);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace Services::Core
