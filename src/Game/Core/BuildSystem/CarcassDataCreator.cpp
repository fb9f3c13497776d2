/*
 * Rebuilds the dot list of a carcass data asset from a set of scene transforms, replacing whatever
 * dots it held.
 */
#include "Game/Core/BuildSystem/CarcassDataCreator.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game {

void CarcassDataCreator::Set() {
    delta = 0;
    if (!dataToFill) {
        Engine::Debug::LogError("[CarcassDataCreator] No carcass data to fill", this);
        return;
    }
    dataToFill->Dots.clear();
    const Engine::Transform& self = Owner()->GetTransform();
    for (auto& dot : dots) {
        ++delta;
        SciptableObjects::Buildings::CarcassDot entry;
        entry.BuildType = BuildType;
        // An empty reference still gets its entry, with the default position, so later dots keep
        // their cell number.
        if (dot) entry.WorldLocalDelta = self.InverseTransformPoint(dot->Position());
        entry.MatrixLocalDelta = {static_cast<float>(delta), 0.0f, 0.0f};
        dataToFill->Dots.push_back(entry);
    }
}

}  // namespace Game
