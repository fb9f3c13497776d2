/*
 * Provides a filter whose two steps leave the placement data untouched, so it fits wherever an
 * IPlacingFilter is expected without changing the outcome.
 */
#pragma once
// The filter that does nothing.
#include "Game/Core/BuildSystem/WIP/Filters/IPlacingFilter.h"

namespace Scripts::Game::BuildSystem::Filters {

class PlacingFilter : public IPlacingFilter {
public:
    void PrepareData(::Game::BuildSystem::PlacingData&) override {}
    void FilterData(::Game::BuildSystem::PlacingData&) override {}
};

ENGINE_TYPE(PlacingFilter, "_Scripts.Game.BuildSystem.Filters.PlacingFilter").Implements<IPlacingFilter>();

}  // namespace Scripts::Game::BuildSystem::Filters
