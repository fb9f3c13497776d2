/*
 * Keeps the list of sound zones and answers which of them hold a position. Both queries first
 * purge destroyed zones, because they then use each reference without a null check.
 */
#include "Systems/SoundSystem/SoundZoneManager.h"

#include <algorithm>

#include "engine/types/TypeRegistry.h"

namespace Systems::SoundSystem {

ENGINE_TYPE(SoundZoneManager, "Systems.SoundSystem.SoundZoneManager").Base<Engine::Component>();

void SoundZoneManager::AddZone(SoundZone* zone) {
    if (!zone) return;
    // A zone calls this on every enable, so a repeat must not add a second entry.
    for (const auto& listed : SoundZones)
        if (listed.Get() == zone) return;
    SoundZones.emplace_back(zone);
}

void SoundZoneManager::DropDestroyed() {
    SoundZones.erase(std::remove_if(SoundZones.begin(), SoundZones.end(), [](const auto& zone) { return !zone; }),
                     SoundZones.end());
}

SoundZone* SoundZoneManager::GetZone(const Engine::Vector3& position) {
    DropDestroyed();
    SoundZone* best = nullptr;
    float bestSize = 0.0f;
    for (const auto& ref : SoundZones) {
        SoundZone* zone = ref.Get();
        if (!zone->Bounds.Contains(position)) continue;
        // This compares scale length, not volume: (10, 10, 10) gives 300 and wins over (20, 1, 1)
        // with 402.
        const float size = zone->GetTransform().LossyScale().SqrMagnitude();
        if (!best || size < bestSize) {
            best = zone;
            bestSize = size;
        }
    }
    return best;
}

std::vector<SoundZone*> SoundZoneManager::CheckZones(const Engine::Vector3& position) {
    DropDestroyed();
    std::vector<SoundZone*> zones;
    for (const auto& ref : SoundZones)
        if (ref->Bounds.Contains(position)) zones.push_back(ref.Get());
    return zones;
}

}  // namespace Systems::SoundSystem
