#pragma once
// Destroying placed parts from the build mode. It keeps its own selection of the part under the build
// selector's aim (see BuildSelection for the selection, IsActive and the listening):
//
// - `ProcessObjectSelected(part)`: none clears the selection; a part that may be destroyed becomes the
//   selection; any other part leaves it as it was.
// - `ClearSelectionOnBuild(placing)`: a placement starting or ending clears it.
// - `CanDestroy(part)`: every IReplacableCondition on the part's object reports IsEmpty (none: true; no
//   part: false).
// - `Destroy()`: the conditions are asked again (a chest filled since it was selected is left alone);
//   then any placement in progress is cancelled with its refund, and a hit of 1000 damage, pierce,
//   slash and crush from the player is queued on the part's entity. The battle system applies it; the
//   death and removal chain takes the part out of its matrix or its save row. The selection stays.
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/Replace/BuildSelection.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem::Replace {

class DestroyBuildController : public BuildSelection<BuildObjectComponent> {
public:
    static constexpr float DestroyDamage = 1000.0f;

    static bool CanDestroy(BuildObjectComponent* part);
    void Destroy();
    void ProcessObjectSelected(BuildObjectComponent* part) override;
    void ClearSelectionOnBuild(PlacingDataPtr placing);
    void OnPlacementState(PlacingDataPtr placing) override { ClearSelectionOnBuild(std::move(placing)); }
};

ENGINE_TYPE(DestroyBuildController, "Game.BuildSystem.Replace.DestroyBuildController");

}  // namespace Game::BuildSystem::Replace
