#pragma once
// Drops its object onto the surface below it: a ray from half of RaycastDirection behind the object
// to half ahead of it; on a hit the object moves to the hit point (Position) and turns to keep its
// forward direction with the hit normal as up (Rotation). When it runs is its Mode: while the game
// runs (Runtime), while it does not, in the editor (Editor), always (Both) or never (None).
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Placement {

enum class Mode { None = 0, Editor = 1, Runtime = 2, Both = 3 };

ENGINE_ENUM(Mode, "Tools.Placement.Mode", None, Editor, Runtime, Both);

class RaycastSyncer : public Engine::Component {
public:
    // Every frame, by Mode; "the game runs" is Engine::App::IsRunningAsGame().
    void OnFrame() override;
    void Sync();
    void Raycast() {}

    Tools::Placement::Mode Mode = Tools::Placement::Mode::None;
    int RaycastMask = Engine::Physics::DefaultRaycastLayers;
    Engine::QueryTriggerInteraction QueryTriggerInteraction = Engine::QueryTriggerInteraction::UseGlobal;
    Engine::Vector3 RaycastDirection{0, -1, 0};
    bool Position = true;
    bool Rotation = false;
    Engine::RaycastHit info;
};

}  // namespace Tools::Placement
