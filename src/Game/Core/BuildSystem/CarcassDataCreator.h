#pragma once
// Authoring helper: "Rewrite Carcass data" (`Set`) fills `dataToFill.Dots` with one dot per transform of
// `dots`, in order: the creator's kind, the transform's position in the creator's local space, and the
// cell offset (n, 0, 0) for the n-th dot (from 1). Names and rotations are edited by hand afterwards.
#include <memory>
#include <vector>

#include "Game/Core/BuildSystem/BuildType.h"
#include "Game/Core/BuildSystem/Scriptable/CarcassData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Game {

class CarcassDataCreator : public Engine::Component {
public:
    void Set();

    std::vector<Engine::Ref<Engine::Transform>> dots;
    Game::BuildSystem::BuildType BuildType = Game::BuildSystem::BuildType::Null;
    std::shared_ptr<SciptableObjects::Buildings::CarcassData> dataToFill;
    int delta = 0;
};

ENGINE_TYPE(CarcassDataCreator, "Game.CarcassDataCreator");

}  // namespace Game
