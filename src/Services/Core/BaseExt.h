#pragma once
// Small helpers of the type toolkit: splitting a dictionary entry and reading a module's types
// without letting a failure escape.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/types/TypeRegistry.h"

namespace Services::Core {

class BaseExt {
public:
    template <class TKey, class TValue>
    static void Deconstruct(const std::pair<const TKey, TValue>& pair, TKey& key, TValue& value) {
        key = pair.first;
        value = pair.second;
    }
    // The module's registered types (a module is one root namespace, engine/types/TypeRegistry.h), or
    // none when reading them fails for any reason.
    static std::vector<const Engine::TypeInfo*> GetTypesSafe(std::string_view module) noexcept;
};

}  // namespace Services::Core
