#pragma once
// An authoring helper placed on scene objects: Set() drops the object onto the collider below it.
// Nothing calls it while the game runs.
//
// - Set(): a ray from 100 units above the object straight down, at most 1000 units, against the
//   colliders of layer `physicLayer` only, triggers ignored. A hit parents the object to the hit
//   collider's transform and moves it to the hit point; no hit logs the warning "Not Found" and the
//   object stays where it was.
#include "engine/core/Component.h"

namespace Game::WorldCanvases {

class SetPhysicParent : public Engine::Component {
public:
    static constexpr float CastHeight = 100.0f;
    static constexpr float CastLength = 1000.0f;

    int physicLayer = 31;  // scene data

    void Set();
};

}  // namespace Game::WorldCanvases
