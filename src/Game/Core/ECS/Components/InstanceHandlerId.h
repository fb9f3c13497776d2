#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/SceneObject.h"

namespace Game::Core::Development::Components {

// The instance id of `object` as a 32-bit entity id. An id that does not fit is never wrapped: it
// logs the error "<reporter> Instance id N of <object> does not fit a 32-bit id" and gives none.
std::optional<std::int32_t> InstanceHandlerId(const Engine::SceneObject& object, const char* reporter);
// The same for a bare number (no log).
std::optional<std::int32_t> FitHandlerId(std::int64_t instanceId);

}  // namespace Game::Core::Development::Components
