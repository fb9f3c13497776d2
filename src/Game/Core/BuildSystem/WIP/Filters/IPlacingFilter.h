#pragma once
// A pluggable step of the placement check over a placement: preparing its data, then filtering it.
// The placement check does this work itself; the filters stand beside it.
#include "Game/Core/BuildSystem/PlacingData.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Game::BuildSystem::Filters {

class IPlacingFilter {
public:
    virtual ~IPlacingFilter() = default;
    virtual void PrepareData(::Game::BuildSystem::PlacingData& data) = 0;
    virtual void FilterData(::Game::BuildSystem::PlacingData& data) = 0;
};

ENGINE_INTERFACE(IPlacingFilter, "_Scripts.Game.BuildSystem.Filters.IPlacingFilter");

}  // namespace Scripts::Game::BuildSystem::Filters
