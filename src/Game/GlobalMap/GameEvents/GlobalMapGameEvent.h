#pragma once
// A map event with templates and places to show. `IsDemoted()` is whether the device preference
// "GLOBAL_MAP_KEY" exists; setting it true writes an empty text under that key, false deletes it.
// `InCondition()` = not demoted.
#include <string>
#include <vector>

#include "Game/GlobalMap/GameEvents/SimpleGameEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::GlobalMap::GameEvents {

class GlobalMapGameEvent : public SimpleGameEvent {
public:
    static constexpr const char* Key = "GLOBAL_MAP_KEY";

    std::vector<Engine::Ref<Engine::SceneObject>> Prefabs;
    std::vector<Engine::Ref<Engine::Transform>> Locations;

    static bool IsDemoted();
    static void SetIsDemoted(bool value);
    bool InCondition() override { return !IsDemoted(); }
};

}  // namespace Game::GlobalMap::GameEvents
