#pragma once
// An entity's level data. Kept for the entity form of levels; nothing creates, reads or writes it.
#include <cstdint>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Player {

class LevelComponent : public Patterns::ECS::AbstractComponent {
public:
    std::int32_t Experience() const { return _experience; }
    void SetExperience(std::int32_t value) { _experience = value; }

    // Scene data.
    std::int32_t _experience = 0;
    std::int32_t _experienceRate = 1;
};

ENGINE_TYPE(LevelComponent, "Game.Player.LevelComponent").Base<Patterns::ECS::AbstractComponent>();

}  // namespace Game::Player
