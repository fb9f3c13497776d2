/*
 * Gives ray-based filters their common work: one step stores the aim hits in the placement data,
 * the next handles a miss.
 */
#include "Game/Core/BuildSystem/WIP/Filters/AimFilterSteps.h"

#include <string>

#include "Game/Core/BuildSystem/ConstructController.h"
#include "engine/log/Debug.h"

namespace Scripts::Game::BuildSystem::Filters {

using ::Game::BuildSystem::ConstructController;

void PrepareAimHits(::Game::BuildSystem::PlacingData& data) {
    data.RaycastHits = ConstructController::AimHits(data, data.MaxLegth);
}

void FilterMissedAim(::Game::BuildSystem::PlacingData& data, const char* filter) {
    // Null means the hits were never prepared, while an empty list means the ray met nothing; only
    // the latter is a miss.
    if (!data.RaycastHits) {
        Engine::Debug::LogError(std::string("[") + filter + "] FilterData before PrepareData: nothing filtered");
        return;
    }
    if (data.RaycastHits->empty()) ConstructController::MissedAim(data, data.MaxLegth);
}

}  // namespace Scripts::Game::BuildSystem::Filters
