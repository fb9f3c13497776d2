/*
 * Narrows 64-bit instance ids to 32 bits, with the range check in one function and the error log
 * in the other.
 */
#include "Game/Core/ECS/Components/InstanceHandlerId.h"

#include <limits>
#include <string>

#include "engine/log/Debug.h"

namespace Game::Core::Development::Components {

std::optional<std::int32_t> FitHandlerId(std::int64_t instanceId) {
    // Checked before the cast: 2147483647 passes, while 2147483648 gives none instead of turning
    // negative.
    if (instanceId < std::numeric_limits<std::int32_t>::min() || instanceId > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(instanceId);
}

std::optional<std::int32_t> InstanceHandlerId(const Engine::SceneObject& object, const char* reporter) {
    const std::int64_t id = object.GetInstanceID();
    // Tests whether a value is present, not whether it is nonzero, so an id of 0 is returned as
    // valid.
    if (auto fitted = FitHandlerId(id)) return fitted;
    Engine::Debug::LogError(std::string(reporter) + " Instance id " + std::to_string(id) + " of " + object.Name() +
                                " does not fit a 32-bit id",
                            &object);
    return std::nullopt;
}

}  // namespace Game::Core::Development::Components
