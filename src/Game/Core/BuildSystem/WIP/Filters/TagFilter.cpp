/*
 * Runs the same shared aim steps as RaycastFilter under its own log name; hits matter only by
 * whether there are any.
 */
#include "Game/Core/BuildSystem/WIP/Filters/TagFilter.h"

#include "Game/Core/BuildSystem/WIP/Filters/AimFilterSteps.h"

namespace Scripts::Game::BuildSystem::Filters {

void TagFilter::PrepareData(::Game::BuildSystem::PlacingData& data) { PrepareAimHits(data); }

void TagFilter::FilterData(::Game::BuildSystem::PlacingData& data) { FilterMissedAim(data, "TagFilter"); }

}  // namespace Scripts::Game::BuildSystem::Filters
