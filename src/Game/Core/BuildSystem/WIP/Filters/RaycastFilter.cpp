/*
 * Forwards both filter steps to the shared aim functions, passing its own name so the error line
 * tells which filter ran unprepared.
 */
#include "Game/Core/BuildSystem/WIP/Filters/RaycastFilter.h"

#include "Game/Core/BuildSystem/WIP/Filters/AimFilterSteps.h"

namespace Scripts::Game::BuildSystem::Filters {

void RaycastFilter::PrepareData(::Game::BuildSystem::PlacingData& data) { PrepareAimHits(data); }

void RaycastFilter::FilterData(::Game::BuildSystem::PlacingData& data) { FilterMissedAim(data, "RaycastFilter"); }

}  // namespace Scripts::Game::BuildSystem::Filters
