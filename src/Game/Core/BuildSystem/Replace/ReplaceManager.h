#pragma once
// Moving placed objects from the build mode. It keeps its own selection, the ReplaceModule of the part
// under the build selector's aim (see BuildSelection for the selection, IsActive and the listening):
//
// - `ProcessObjectSelected(part)`: none, or a part without a ReplaceModule, clears the selection; a
//   module whose object may not be moved (some IReplacableCondition is not empty) leaves it as it was;
//   any other becomes the selection.
// - `OnBuild(placing)`: a placement starting or ending clears it.
// - `CanReplace(module)`: the object's conditions, gathered anew (no module: false).
// - `Replace(camera)`: the conditions are asked again; then any placement in progress is cancelled
//   and a placement of the object itself starts (its ReplaceModule as the source), aimed by the camera.
//   The selection becomes none. Cancelling that placement takes the object back as an item.
#include "Game/Core/BuildSystem/Replace/BuildSelection.h"
#include "Game/Core/BuildSystem/Replace/ReplaceModule.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem::Replace {

class ReplaceManager : public BuildSelection<Game::Modules::Pickupable::ReplaceModule> {
public:
    using ReplaceModule = Game::Modules::Pickupable::ReplaceModule;

    static bool CanReplace(ReplaceModule* module);
    void Replace(Engine::Transform* camera);
    void ProcessObjectSelected(BuildObjectComponent* part) override;
    void OnBuild(PlacingDataPtr placing);
    void OnPlacementState(PlacingDataPtr placing) override { OnBuild(std::move(placing)); }
};

ENGINE_TYPE(ReplaceManager, "Game.BuildSystem.Replace.ReplaceManager");

}  // namespace Game::BuildSystem::Replace
