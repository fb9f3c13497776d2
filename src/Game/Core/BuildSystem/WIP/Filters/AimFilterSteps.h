#pragma once
// The two steps the ray filters share.
#include "Game/Core/BuildSystem/PlacingData.h"

namespace Scripts::Game::BuildSystem::Filters {

void PrepareAimHits(::Game::BuildSystem::PlacingData& data);
void FilterMissedAim(::Game::BuildSystem::PlacingData& data, const char* filter);

}  // namespace Scripts::Game::BuildSystem::Filters
