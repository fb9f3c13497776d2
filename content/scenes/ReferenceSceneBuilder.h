#pragma once
// The reference load of the game scene, for the frame and save benchmarks and their test, and for a
// session run with --reference-scene (the default session does not use it). `Build()` adds to a
// loaded "GameScene" whose player has spawned:
// - "ReferenceIsland": one island of ground (a flat box collider of 400 x 400 units, its top at 0);
// - 1,000 world entities of the sample design data on a grid around the player's start: oak trees and
//   rocks (drops on hits), berry bushes, fibre plants, twigs and loose stones (gathered) and driftwood
//   crates (world loot), each with its own entity id from FirstEntityId on;
// - "ReferenceBase": 300 construction parts as one base on one build matrix (a 10 x 10 grid of
//   foundations, each with a wall on its front and a floor above), joined on the base's first frame;
// - 20 iron chests (30 slots) of 30 stacks each, ids from FirstChestId on;
// - 30 creatures on the island, which is walkable: a row of 10 rabbits north of the grid, a row of 10
//   crabs south of it and two wolf packs of five far to the north-west and north-east, out of the
//   wolves' reach of the player's start (ids from FirstCreatureId on, the packs' after them);
// - the player's equipment (head, chest, hands, legs, shoes, backpack and the stone axe in the hand)
//   and then every inventory slot holding a stack of a resource that drops still join.
// On a slot saved with buildings (played before) the base, the chests' stacks and the kit are the
// slot's own: only the island, the world entities and the chests themselves are added.
// Each step logs what failed (a missing template, design record or storage) and goes on.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Content::Scenes {

class ReferenceSceneBuilder {
public:
    static constexpr int WorldEntities = 1000;
    static constexpr int BaseParts = 300;
    static constexpr int Chests = 20;
    static constexpr int ChestStacks = 30;
    static constexpr std::int32_t FirstEntityId = 800001;
    static constexpr std::int32_t FirstChestId = 805001;
    static constexpr int Creatures = 30;
    static constexpr std::int32_t FirstCreatureId = 806001;

    struct Placed {
        std::vector<Engine::Ref<Engine::SceneObject>> trees;  // the oaks, nearest to the start first
        std::vector<Engine::Ref<Engine::SceneObject>> entities;
        std::vector<Engine::Ref<Engine::SceneObject>> parts;
        std::vector<Engine::Ref<Engine::SceneObject>> chests;
        std::vector<Engine::Ref<Engine::SceneObject>> creatures;  // rabbits, crabs, then the packs' wolves
    };

    // The base joins its matrix on the next frame's start step.
    static Placed Build();
};

}  // namespace Content::Scenes
