#pragma once
// A box of the world with a background sound type. `Bounds` is world space, stored with the scene
// (centre = position + Pivot per axis x lossy scale, size = lossy scale when authored); it is not
// recomputed at run time. Enabled, the zone registers with the scene's SoundZoneManager.
#include "Systems/SoundSystem/AmbientSoundType.h"
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Systems::SoundSystem {

class SoundZone : public Engine::Component {
public:
    AmbientSoundType Type = AmbientSoundType::Ocean;
    Engine::Vector3 Pivot;
    Engine::Bounds Bounds;

    // The box as the editor computes it from the transform (for content that builds zones).
    void ComputeBounds();

    void OnEnable() override;
};

}  // namespace Systems::SoundSystem
