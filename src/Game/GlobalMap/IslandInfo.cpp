/*
 * Ties a scene island to its design rows and picks the point where a boat lands. OnStart feeds
 * TableRows into Initialize, which treats an empty list as "leave the scene's setup alone", so a
 * failed read and an island without rows end the same way.
 */
#include "Game/GlobalMap/IslandInfo.h"

#include <exception>
#include <string>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

std::vector<IslandData> IslandInfo::TableRows() const {
    std::vector<IslandData> rows;
    try {
        auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
        if (!db) return rows;
        if (auto table = db->Table<IslandData>())
            for (const auto& row : *table)
                if (row && row->Name == Owner()->Name()) rows.push_back(*row);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[IslandInfo] The island table cannot be read: ") + e.what(), this);
        // Drops rows gathered before the exception, so a partial read is never taken for the full
        // set.
        rows.clear();
    }
    return rows;
}

void IslandInfo::OnStart() { Initialize(TableRows()); }

void IslandInfo::Initialize(const std::vector<IslandData>& rows) {
    if (rows.empty()) return;
    islandData = rows;
    SetActive(true);
}

void IslandInfo::SetActive(bool state) {
    if (Engine::SceneObject* object = collider.Get()) object->SetActive(state);
    SetEnabled(state);
}

Engine::Vector3 IslandInfo::GetDestination(const Engine::Vector3& source) const {
    bool found = false;
    Engine::Vector3 best;
    float bestDistance = 0.0f;
    for (const auto& dot : arrivalDots) {
        const Engine::Transform* transform = dot.Get();
        if (!transform) continue;
        const Engine::Vector3 position = transform->Position();
        // Squared distances order the same way as real ones and need no root: 3 and 5 units
        // compare as 9 and 25.
        const float distance = (position - source).SqrMagnitude();
        // The flag lets the first live dot win at whatever distance; the strict comparison then
        // keeps the earlier of two equals.
        if (!found || distance < bestDistance) {
            found = true;
            best = position;
            bestDistance = distance;
        }
    }
    return found ? best : Bounds().center;
}

ENGINE_TYPE(IslandInfo, "Game.GlobalMap.IslandInfo").Base<TrackingObject>();

}  // namespace Game::GlobalMap
