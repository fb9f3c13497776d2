#pragma once
// The scene's registry of sound zones, in registration order. Zones are never taken out while they
// exist (a disabled zone stays listed); a zone that was destroyed (its island unloaded) is skipped and
// dropped from the list the next time the list is read.
//
// GetZone(position): among the zones whose box holds the position, the one whose lossy scale has the
// smallest squared length (the earlier registered on a tie); none outside every zone.
// CheckZones(position): every zone holding the position, in list order.
#include <vector>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Systems/SoundSystem/SoundZone.h"
#include "engine/core/Ref.h"

namespace Systems::SoundSystem {

class SoundZoneManager : public Patterns::Portable::Singletons::SingletonMono<SoundZoneManager> {
public:
    std::vector<Engine::Ref<SoundZone>> SoundZones;

    // Ignores a zone already listed.
    void AddZone(SoundZone* zone);
    SoundZone* GetZone(const Engine::Vector3& position);
    std::vector<SoundZone*> CheckZones(const Engine::Vector3& position);

private:
    void DropDestroyed();
};

}  // namespace Systems::SoundSystem
