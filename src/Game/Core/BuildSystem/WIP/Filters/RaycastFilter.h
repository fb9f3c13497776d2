#pragma once
// PrepareData: the hits of a ray of MaxLegth from the camera, without the ghost's child colliders and
// build box, into RaycastHits (always an array, possibly empty). FilterData: no hit moves the ghost
// MaxLegth ahead of the camera, state Error, "Cant place here!"; before any PrepareData it is refused
// (logged).
#include "Game/Core/BuildSystem/WIP/Filters/IPlacingFilter.h"

namespace Scripts::Game::BuildSystem::Filters {

class RaycastFilter : public IPlacingFilter {
public:
    void PrepareData(::Game::BuildSystem::PlacingData& data) override;
    void FilterData(::Game::BuildSystem::PlacingData& data) override;
};

ENGINE_TYPE(RaycastFilter, "_Scripts.Game.BuildSystem.Filters.RaycastFilter").Implements<IPlacingFilter>();

}  // namespace Scripts::Game::BuildSystem::Filters
